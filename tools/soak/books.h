// What the audits know that the player is owed, and how they say that the game has failed the player.
#pragma once

#include <map>
#include <optional>
#include <stdexcept>
#include <vector>

#include "platform/preferences.h"
#include "profile/machines.h"

namespace vellorin::soak {

// Something that must never happen to a player has happened.
struct Fault : std::runtime_error {
    using runtime_error::runtime_error;
};

// What a player holds, or a change in it.
struct Goods {
    long long coins = 0, diamonds = 0, stars = 0, boosters = 0, vipDays = 0, cardLevels = 0;

    friend bool operator==(const Goods&, const Goods&) = default;
};

// What a machine has shown as won and not begun yet.
struct Features {
    bool freeGames = false, bonusGame = false;
};

// These outlast a run of the game.
struct Books {
    bool audited = true;        // off for a profile that has been tampered with; then only spins are counted
    std::optional<Goods> held;  // empty until the first frame of all
    std::vector<Goods> bought;  // and not delivered yet
    Goods shown;                // won on the screen of a bonus game or its chest, and not held yet
    std::map<Slots, Features> owed;
    int welcomeChests = 0;
    long long spinChestsDue = 0;
    int paidSpins = 0, freeSpins = 0, purchases = 0;
};

}  // namespace vellorin::soak
