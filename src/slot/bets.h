// The six bets: what each multiplies the paytable by, what a spin costs at it, and the machine level that opens it.
#pragma once

#include <algorithm>
#include <array>

namespace vellorin {

struct Bet {
    int multiplier, stake, level;
};

inline constexpr std::array<Bet, 6> bets{
    {{1, 50, 0}, {2, 100, 0}, {3, 150, 1}, {5, 250, 2}, {10, 500, 3}, {100, 5000, 5}}};

// The place of a multiplier in `bets`, or `bets.size()` if it has none.
constexpr std::size_t betIndex(int multiplier) {
    return static_cast<std::size_t>(std::ranges::find(bets, multiplier, &Bet::multiplier) - bets.begin());
}

constexpr int stakeOf(int multiplier) {
    return betIndex(multiplier) < bets.size() ? bets[betIndex(multiplier)].stake : 0;
}

}  // namespace vellorin
