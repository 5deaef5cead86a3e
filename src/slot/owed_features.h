// The free games and the bonus game that a machine has awarded and that have not been played yet, with the bet at
// which they pay. They are stored the moment they are won. Each free spin strikes itself off in the frame in which its
// win is owed, and a bonus game when it begins, since from then on what it shows is owed by itself. So a game closed
// meanwhile offers what is left when the player next enters that machine, and nothing is played twice.
#pragma once

#include "profile/machines.h"

namespace vellorin {

struct OwedFeatures {
    int freeSpins = 0;      // still to be played
    int bonusScatters = 0;  // the "Bonus" symbols that won a game not yet begun; 0 for none
    int multiplier = 1;     // the bet of the spin that won them

    bool any() const { return freeSpins > 0 || bonusScatters > 0; }

    // What a damaged store holds beyond what one spin can award is cut down to that.
    static OwedFeatures of(Slots machine);
    static void keepFreeSpins(Slots machine, int left);
    static void keepBonus(Slots machine, int scatters);
    static void keepBet(Slots machine, int multiplier);
};

}  // namespace vellorin
