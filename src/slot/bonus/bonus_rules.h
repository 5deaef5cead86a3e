// What sets the kinds of bonus game apart: how each is played, and what its picks hide. A machine's theme says which
// kind it plays, and each kind has its playfield in the scenes.
#pragma once

#include <array>
#include <cstddef>

#include "platform/geometry.h"

namespace vellorin {

// The kind of a bonus game, named after the machine that brought it.
enum class PocketsGames { Fruit, Egypt, Pirate, Paris, Ocean, SugarBariloche };

struct Prize {
    int coins = 0, stars = 0, diamonds = 0;
};

// The bounds of a random whole number: from `low` up to but not including `high`.
struct DrawRange {
    int low, high;

    int draw() const;
};

struct BonusRules {
    DrawRange stakes;    // a prize of coins is the stake times this
    DrawRange diamonds;  // a draw below 1 pays 1
    DrawRange touches;   // that it takes to win a pick
    bool timed;          // the picks buy time, instead of being used up one by one
    bool spawned;        // the picks appear one after another and drift away
    int perfectCount;    // the wins of a perfect game, where that is a fixed number
};

inline constexpr Seconds timePerPick = 3s;

// One row for each kind of bonus game, in the order of `PocketsGames`.
inline constexpr auto bonusRules = std::to_array<BonusRules>({
    // stakes, diamonds, touches, timed, spawned, perfectCount
    {{3, 7}, {-3, 5}, {1, 4}, false, false, 0},
    {{4, 8}, {2, 5}, {5, 25}, true, false, 4},
    {{1, 2}, {-3, 3}, {1, 2}, true, true, 0},
    {{5, 9}, {1, 5}, {1, 2}, false, false, 0},
    {{2, 3}, {-2, 4}, {3, 4}, true, true, 0},
    {{3, 5}, {-1, 4}, {1, 2}, true, false, 9},
});

inline constexpr std::size_t bonusKindCount = bonusRules.size();

constexpr bool isBonusKind(PocketsGames game) {
    return static_cast<std::size_t>(game) < bonusKindCount;
}

constexpr BonusRules rulesOf(PocketsGames game) {
    return bonusRules[static_cast<std::size_t>(game)];
}

// What one pick hides: coins or diamonds, by the toss of a coin.
Prize drawPickPrize(PocketsGames game, int stake);

}  // namespace vellorin
