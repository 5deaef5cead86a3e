// Everything that the rules ask about a grid, worked out once for each grid that the search tries.
#pragma once

#include "results/grid.h"
#include "slot/paylines.h"

#include <array>
#include <string_view>

namespace vellorin::generator {

inline constexpr int stake = 50;  // coins for one spin at x1

struct Facts {
    Facts() = default;
    explicit Facts(const Grid& examined);

    int count(std::string_view identifier) const;
    const LineRun& run(int line) const { return runs[static_cast<std::size_t>(line - 1)]; }
    int wins() const { return openWins + boughtWins; }

    Grid grid;
    std::array<int, symbol::all.size()> counts{};
    std::array<LineRun, paylineCount> runs;
    int openWins = 0;      // paying lines among 1 to 5
    int boughtWins = 0;    // paying lines among 6 to 27
    LineRun bestOpenWin;   // the longest win on lines 1 to 5, the lower line on a tie; length 0 without one
    int longestWin = 0;    // on any line
    int wildReels = 0;     // reels that are wild in all three rows
    bool stacked = false;  // three equal rows
};

int countOnReel(const Grid& grid, std::size_t reel, std::string_view identifier);

// The coins that lines 1 to 5 pay at x1.
int openLinePay(const Grid& grid);

}  // namespace vellorin::generator
