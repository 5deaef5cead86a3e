// A spin that has been paid for and whose result has not been shown yet. What its reels will show is decided when it
// starts, and stored in the frame that takes its stake (or, for a free spin, the frame that starts it); it is struck
// off in the frame in which its result is owed (see owed_features.h). So a game closed while the reels turn settles
// the spin at the next visit to its machine: a paid spin comes back with its reels stopped on the stored grid and is
// evaluated as it would have been, and a free spin is played again on the same reels. The stake is never lost with
// the spin, and no spin is drawn anew.
//
// A machine has one spin at a time, so it keeps one record. The record names the features record in which what the
// spin wins is stored, so that a challenge's spin can keep one too.
#pragma once

#include <optional>
#include <string>

#include "profile/machines.h"
#include "results/grid.h"

namespace vellorin {

struct SpinInPlay {
    int multiplier = 1;   // the bet that the spin paid, by which it wins
    int record = 0;       // the features record in which what it wins is kept
    bool free = false;    // a free spin of that record's series
    bool themed = false;  // the theme's scenery has turned its wilds, so the grid is evaluated as it stands
    Grid grid{};

    std::string text() const;
    // What a damaged store holds that no spin can have stored (an unknown symbol, a grid that is none of the prepared
    // grids, a bet there is not or that the machine's level does not open, a record out of range) reads as no spin.
    static std::optional<SpinInPlay> read(std::string_view text);

    // `challenge`: the challenge's spin, which is kept apart from the machine's.
    static std::optional<SpinInPlay> of(Slots machine, bool challenge = false);
    static void keep(Slots machine, const SpinInPlay& spin, bool challenge = false);
    static void strikeOff(Slots machine, bool challenge = false);
};

}  // namespace vellorin
