/*
 * Takes the five symbols of a payline off a grid, measures the run they begin with, and counts a
 * symbol over the whole grid without regard to lines.
 */
#include "slot/paylines.h"

#include <algorithm>

namespace vellorin {

LineSymbols readLine(const Grid& grid, const Payline& line) {
    LineSymbols symbols;
    for (std::size_t reel = 0; reel < reelCount; ++reel) symbols[reel] = grid[line[reel]][reel];
    return symbols;
}

// Wild, Wild, A, Wild, B gives A with length 4: the run's symbol stays Wild until another replaces
// it, and B ends the run.
LineRun CantidadDeFigurasIgualesEn(const LineSymbols& symbols) {
    LineRun run{.cartaGanadora = symbol::Wild};
    for (std::string_view carta : symbols) {
        if (run.cartaGanadora == symbol::Wild) run.cartaGanadora = carta;
        if (carta != run.cartaGanadora && carta != symbol::Wild) break;
        ++run.length;
    }
    return run;
}

LineRun runOnLine(const Grid& grid, int number) {
    return CantidadDeFigurasIgualesEn(readLine(grid, payline(number)));
}

int CheckTotal(std::string_view carta, const Grid& grid) {
    int total = 0;
    for (const auto& row : grid) total += static_cast<int>(std::ranges::count(row, carta));
    return total;
}

}  // namespace vellorin
