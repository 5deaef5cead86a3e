#include "facts.h"

#include <algorithm>

namespace vellorin::generator {
namespace {

// Coins for a run of 3, 4 and 5, in the order of symbol::all. The machines' paytable as the script was balanced for it.
constexpr std::array<std::array<int, 3>, 9> paytable = {{
    {25, 55, 120},   // A
    {20, 45, 100},   // K
    {15, 35, 80},    // Q
    {10, 25, 60},    // Jota
    {10, 25, 60},    // Diez
    {40, 100, 250},  // Guinda
    {30, 70, 150},   // Naranja
    {35, 80, 200},   // Uva
    {50, 150, 500},  // Wild
}};

// The place in symbol::all, or one past its end for a stray identifier.
std::size_t indexOf(std::string_view identifier) {
    return static_cast<std::size_t>(std::ranges::find(symbol::all, identifier) - symbol::all.begin());
}

}  // namespace

Facts::Facts(const Grid& examined) : grid(examined), stacked(grid[0] == grid[1] && grid[1] == grid[2]) {
    for (const auto& row : grid) {
        for (std::string_view cell : row) {
            if (const std::size_t index = indexOf(cell); index < counts.size()) ++counts[index];
        }
    }
    for (std::size_t reel = 0; reel < reelCount; ++reel) wildReels += countOnReel(grid, reel, symbol::Wild) == rowCount;

    int line = 0;
    for (LineRun& leading : runs) {
        leading = runOnLine(grid, ++line);
        if (!leading.pays()) continue;
        const bool open = line <= openPaylineCount;
        ++(open ? openWins : boughtWins);
        if (open && leading.length > bestOpenWin.length) bestOpenWin = leading;
        longestWin = std::max(longestWin, leading.length);
    }
}

int Facts::count(std::string_view identifier) const {
    return counts[indexOf(identifier)];
}

int countOnReel(const Grid& grid, std::size_t reel, std::string_view identifier) {
    return static_cast<int>(std::ranges::count_if(grid, [&](const auto& row) { return row[reel] == identifier; }));
}

int openLinePay(const Grid& grid) {
    int coins = 0;
    for (int line = 1; line <= openPaylineCount; ++line) {
        const LineRun run = runOnLine(grid, line);
        const std::size_t index = indexOf(run.cartaGanadora);
        if (run.pays() && index < paytable.size()) {
            coins += paytable[index][static_cast<std::size_t>(run.length - shortestWinningRun)];
        }
    }
    return coins;
}

}  // namespace vellorin::generator
