// The prices, prizes and periods that the scenes hand to the game's behaviours, all in one place.
#pragma once

#include <array>
#include <string_view>

namespace vellorin::tuning {

inline constexpr int startingCoins = 10000;
inline constexpr int startingDiamonds = 50;
inline constexpr int extraFreeGames = 0;
inline constexpr int extraBonusPicks = 0;

// What unlocking a machine costs is in its row of machine/themes.cpp.

// Entry L - 1 takes any machine from level L to L + 1.
inline constexpr std::array<int, 20> starsToLevelUp{2,  4,  6,  9,  12, 15, 20,  25,  30,  35,
                                                    40, 50, 60, 70, 80, 90, 100, 120, 150, 200};

// Coins, for payline 6 to 27: 500, 1500, 3000, ...
constexpr int linePrice(int line) {
    return 250 * (line - 5) * (line - 4);
}

// Diamonds.
inline constexpr int wildRefillPrice = 15;
inline constexpr int swapRefillPrice = 20;
inline constexpr int wildReelRefillPrice = 30;

// The store: coins for a hundred of each,
inline constexpr int hundredDiamondsPrice = 50000;
inline constexpr int hundredStarsPrice = 250000;
// diamonds for a card,
inline constexpr int bronzeCardPrice = 100;
inline constexpr int silverCardPrice = 400;
inline constexpr int goldCardPrice = 1200;
// and what its packs hold.
inline constexpr int largestCoinPack = 10000000;
inline constexpr int largestDiamondPack = 100000;
inline constexpr int specialOfferStars = 0;

inline constexpr int workHours = 4;
inline constexpr int dailyGoalsHours = 8;
inline constexpr int videoOffersHours = 8;
inline constexpr int vipDayHours = 24;

inline constexpr int challengeTicksPerSecond = 60;

// Of reel 1 to 5.
constexpr int reelLaps(int reel) {
    return reel;
}
inline constexpr std::string_view fallbackSymbol = "A";

// What a run of three, four and five pays at the lowest bet, on every machine.
struct Payout {
    std::string_view symbol;
    int three, four, five;
};

inline constexpr std::array<Payout, 9> paytable{{
    {"Diez", 10, 25, 60},
    {"Jota", 10, 25, 60},
    {"Q", 15, 35, 80},
    {"K", 20, 45, 100},
    {"A", 25, 55, 120},
    {"Naranja", 30, 70, 150},
    {"Uva", 35, 80, 200},
    {"Guinda", 40, 100, 250},
    {"Wild", 50, 150, 500},
}};

}  // namespace vellorin::tuning
