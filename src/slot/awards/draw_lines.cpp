#include "slot/awards/draw_lines.h"

namespace vellorin {

void DrawLines::getListToDraw(std::span<const Ref<Object>> points) {
    lineRender->width = 0.25f * worldUnit;
    lineRender->points.clear();
    for (const auto& point : points) lineRender->points.push_back(point->worldPosition());
    object().show();
}

void DrawMatrixLine::ConfigureTheLine(const Payline& line) {
    DesactiveAllObjects();
    for (std::size_t reel = 0; reel < reelCount; ++reel) cells[cellIndex(line[reel], reel)]->show();
}

void DrawMatrixLine::DesactiveAllObjects() {
    for (const auto& cell : cells) cell->hide();
}

}  // namespace vellorin
