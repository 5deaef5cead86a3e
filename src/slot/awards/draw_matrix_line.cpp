/*
 * Lights one picture per reel, in the row that the payline names, after hiding those of the line
 * before; each row must be below rowCount.
 */
#include "slot/awards/draw_matrix_line.h"

namespace vellorin {

void DrawMatrixLine::DesactiveAllObjects() {
    for (const auto& reel : cells) {
        for (const auto& cell : reel) cell->hide();
    }
}

void DrawMatrixLine::ConfigureTheLine(const Payline& line) {
    DesactiveAllObjects();
    for (std::size_t reel = 0; reel < reelCount; ++reel) cells[reel][line[reel]]->show();
}

}  // namespace vellorin
