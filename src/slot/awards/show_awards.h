// Shows which cells won: the scatters at once, and the paying lines one after another, a second each, with markers on
// the winning run, a line through it and its pay in the status line. The last one stays until the next spin.
#pragma once

#include <array>
#include <vector>

#include "slot/awards/draw_lines.h"
#include "slot/awards/red_square.h"
#include "slot/cells.h"
#include "slot/paylines.h"

namespace vellorin {

class ShowAwards : public Behaviour {
public:
    std::array<Ref<RedSquare>, cellCount> redSquares;  // by cell index
    Ref<DrawLines> drawLines;

    // Forgets the paying lines, shown or not.
    void ClearLists();
    // A paying line whose run ends on `lastReel`.
    void AddCombination(const Payline& combinacion, int lastReel);
    void ActiveAwards();
    void Free(const Grid& grid) { EventoEspecial(grid, symbol::Free); }
    void Bonus(const Grid& grid) { EventoEspecial(grid, symbol::Bonus); }

    void CancelShowAwards();
    void ClearAwards();

private:
    struct Combination {
        Payline line;
        std::size_t lastReel;
    };

    void EventoEspecial(const Grid& grid, std::string_view scatter);
    void ShowAward(const Combination& combination);
    void ClearOnlyLine();

    std::vector<Combination> lasCombinacionesGanadoras;  // the paying lines, in the order of GameData's awards
};

}  // namespace vellorin
