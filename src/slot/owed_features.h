// The free games and the bonus game that a machine has awarded and that have not been played yet, with the bet at
// which they pay. They are stored the moment they are won. Each free spin strikes itself off in the frame in which its
// win is owed, and a bonus game when it begins, since from then on what it shows is owed by itself. So a game closed
// meanwhile offers what is left when the player next enters that machine, and nothing is played twice.
//
// A machine keeps up to `recordCount` such records, each with its own bet. Record 0 is what the machine's own spins
// won. A challenge played in a machine that is owed something leaves that alone and keeps what it wins in the first
// empty later record, so that a game closed inside the challenge's features owes those as well. The machine offers
// its records one after another, the first first.
#pragma once

#include <string>

#include "profile/machines.h"

namespace vellorin {

struct OwedFeatures {
    static constexpr int recordCount = 8;

    int freeSpins = 0;        // still to be played
    int bonusScatters = 0;    // the "Bonus" symbols that won a game not yet begun; 0 for none
    int multiplier = 1;       // the bet of the spin that won them
    std::string bonusInPlay;  // a bonus game begun and not finished, as bonus_in_play.h stores it
    int seriesWon = 0;        // what the free games have won so far, with the spin that won them
    int wonBeforeBonus = 0;   // what the spin and a series before the bonus game have won
    bool seriesOver = false;  // every free spin is played, and the series' total has not been collected
    std::string freeSpin;     // a free spin of the series begun and not settled, as spin_in_play.h stores it

    bool any() const { return freeSpins > 0 || seriesOver || bonusScatters > 0 || !bonusInPlay.empty(); }

    // What a damaged store holds beyond what one spin can award is cut down to that.
    static OwedFeatures of(Slots machine, int record = 0);
    static void keepFreeSpins(Slots machine, int record, int left);
    static void keepBonus(Slots machine, int record, int scatters);
    static void keepBet(Slots machine, int record, int multiplier);
    static void keepBonusInPlay(Slots machine, int record, const std::string& game);
    static void keepSeriesWon(Slots machine, int record, int coins);
    static void keepWonBeforeBonus(Slots machine, int record, int coins);
    static void keepSeriesOver(Slots machine, int record, bool over);
    // The first record that holds nothing, or -1 when every one holds something.
    static int firstEmpty(Slots machine);
    // Moves the records that hold something to the front, in their order, so that record 0 is the next to play.
    // Answers whether there is one.
    static bool bringNextForward(Slots machine);
};

}  // namespace vellorin
