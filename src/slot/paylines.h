// The 27 paylines and the rules that read a stopped grid: which symbols lie along a line, how long the line's leading
// run is, and how many scatters the grid holds. They are plain functions on plain values, shared by the game, the grid
// generator and the tests.
#pragma once

#include "results/grid.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace vellorin {

inline constexpr int paylineCount = 27;
inline constexpr int openPaylineCount = 5;  // lines 1 to 5 are always played; the others have to be bought
inline constexpr int shortestWinningRun = 3;
inline constexpr int scattersForFeature = 3;  // this many "Free" or "Bonus" start free games or the bonus game

// The row that a payline takes on each reel.
using Payline = std::array<std::size_t, reelCount>;

// The paylines; line n is entry n - 1.
inline constexpr std::array<Payline, paylineCount> MatrixDeCombinaciones = {{
    {1, 1, 1, 1, 1},  // 1
    {0, 0, 0, 0, 0},  // 2
    {2, 2, 2, 2, 2},  // 3
    {2, 1, 0, 1, 2},  // 4
    {0, 1, 2, 1, 0},  // 5
    {2, 2, 1, 0, 0},  // 6
    {0, 0, 1, 2, 2},  // 7
    {1, 1, 0, 1, 1},  // 8
    {1, 1, 2, 1, 1},  // 9
    {1, 2, 2, 2, 1},  // 10
    {1, 0, 0, 0, 1},  // 11
    {2, 0, 2, 0, 2},  // 12
    {0, 2, 0, 2, 0},  // 13
    {0, 2, 1, 2, 0},  // 14
    {2, 0, 1, 0, 2},  // 15
    {1, 2, 1, 2, 1},  // 16
    {1, 0, 1, 0, 1},  // 17
    {0, 1, 0, 1, 0},  // 18
    {2, 1, 2, 1, 2},  // 19
    {0, 2, 2, 2, 0},  // 20
    {2, 0, 0, 0, 2},  // 21
    {1, 0, 1, 2, 1},  // 22
    {1, 2, 1, 0, 1},  // 23
    {0, 1, 1, 1, 2},  // 24
    {2, 1, 1, 1, 0},  // 25
    {0, 0, 2, 0, 0},  // 26
    {2, 2, 0, 2, 2},  // 27
}};

// Line 1 to 27, by the number that the player sees.
constexpr const Payline& payline(int number) {
    return MatrixDeCombinaciones.at(static_cast<std::size_t>(number - 1));
}

// The five symbols along a payline, reel 0 first.
using LineSymbols = std::array<std::string_view, reelCount>;

// The equal symbols with which a line begins, wilds included.
struct LineRun {
    std::string_view cartaGanadora;  // the run's symbol; "Wild" only when all five are wild
    int length = 0;

    // Scatters count anywhere on the grid and never as a line.
    constexpr bool pays() const {
        return length >= shortestWinningRun && cartaGanadora != symbol::Free && cartaGanadora != symbol::Bonus;
    }

    bool operator==(const LineRun&) const = default;
};

LineSymbols readLine(const Grid& grid, const Payline& line);

// The leading run of a line. Leading wilds take the symbol that follows them, even where another would pay more.
LineRun CantidadDeFigurasIgualesEn(const LineSymbols& symbols);

// The leading run on line 1 to 27 of a grid.
LineRun runOnLine(const Grid& grid, int number);

// How many of the fifteen cells hold `carta`.
int CheckTotal(std::string_view carta, const Grid& grid);

}  // namespace vellorin
