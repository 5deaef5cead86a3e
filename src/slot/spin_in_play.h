// A spin that has been paid for and whose result has not been shown yet, from its start to the frame that settles it.
//
// Its life, in the phases of SpinLife:
//   started   The stake is taken (or, for a free spin, the spin begins). Its grid is decided, and in this very frame
//             the spin is stored with its bet, that grid and the theme's scenery as the start left it (aged by it).
//   takenUp   A spin that a closed game left stored is back at the next visit to its machine: the scenery it was paid
//             under is shown again and its reels land on its grid, as a spin's reels land. A free spin comes back as
//             the next spin of its series instead, on the same grid and under the same scenery, and is counted once.
//   themed    The theme's scenery has turned its wilds: the spin is stored again with the grid that is evaluated and
//             the scenery that the turn left. A spin brought back in this phase takes no second turn.
//   settled   Its result is owed, and its features stored (see owed_features.h), in the frame that strikes it off.
// So a game closed while the reels turn settles the spin at the next visit to its machine as it would have played
// through: the stake is never lost with the spin, and no spin is drawn anew.
//
// A machine keeps its paid spin in one record, and a challenge its own in another. A free spin is kept with the
// series that it belongs to, in that series' features record, and moves with it when older records are played.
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
    // The theme's scenery as the spin's start left it, or as its turn left it once themed (see ExtraFunction); empty
    // for none, as older stores hold.
    std::string scenery;

    std::string text() const;
    // What a damaged store holds that no spin can have stored (an unknown symbol, a grid that is none of the prepared
    // grids, a bet there is not or that the machine's level does not open, a record out of range) reads as no spin. A
    // scenery that no visit can have shown reads as none.
    static std::optional<SpinInPlay> read(std::string_view text);

    // `challenge`: the challenge's paid spin, which is kept apart from the machine's.
    static std::optional<SpinInPlay> of(Slots machine, bool challenge = false);
    static void keep(Slots machine, const SpinInPlay& spin, bool challenge = false);
    static void strikeOff(Slots machine, bool challenge = false);

    // The free spin of the series in this features record that a closed game left unsettled. A store from before
    // free spins were kept with their series holds it as the machine's spin, naming the record.
    static std::optional<SpinInPlay> freeOf(Slots machine, int record);
    static void keepFree(Slots machine, int record, const SpinInPlay& spin);
    static void strikeOffFree(Slots machine, int record);
    // Strikes off a free spin that a store from before kept as the machine's spin.
    static void strikeOffOlderFree(Slots machine);
};

// The spin under way in a machine scene. Each phase's storing happens in `moveTo`, the one place that moves the spin
// from one phase to the next.
class SpinLife {
public:
    enum class Phase { idle, started, takenUp, themed, settled };
    // Where the spin is stored while it is in play.
    enum class Keeper {
        none,       // nowhere: a challenge over, or every features record taken
        machine,    // the machine's paid spin
        challenge,  // the challenge's paid spin
        series,     // a free spin, with its series' record
    };

    Phase phase() const { return phase_; }
    Keeper keeper() const { return keeper_; }
    // Under way from its start until it is settled.
    bool inPlay() const { return phase_ == Phase::started || phase_ == Phase::takenUp || phase_ == Phase::themed; }
    // A free spin played again on its grid, which counted once already when it first started.
    bool playedAgain() const { return playedAgain_; }
    // A paid spin brought back before what the machine is owed, which follows it once its own features are played.
    bool broughtBack() const { return broughtBack_; }
    // Where the machine's spins keep what they win: record 0, or for a spin brought back the first record that was
    // empty, which it keeps until what followed it is under way (-1 when there was none).
    int featuresRecord() const { return broughtBack_ ? broughtBackRecord_ : 0; }
    const SpinInPlay& spin() const { return spin_; }

    // The stake is taken, or a free spin begins, with `again` when it is one left unsettled by a closed game.
    void start(Slots machine, Keeper keeper, SpinInPlay spin, bool again);
    // A spin that a closed game left stored is back. A machine's paid spin keeps its features in `featuresRecord`.
    void takeUp(Slots machine, Keeper keeper, SpinInPlay spin, int featuresRecord = 0);
    // The theme's scenery has turned its wilds.
    void theme(const Grid& grid, std::string scenery);
    // What it has won is owed or stored.
    void settle();
    // What followed the spin brought back is under way.
    void forgetBroughtBack() { broughtBack_ = false; }

private:
    void moveTo(Phase next);
    void store() const;
    void strikeOff() const;

    Phase phase_ = Phase::idle;
    Keeper keeper_ = Keeper::none;
    Slots machine_ = Slots::None;
    SpinInPlay spin_;
    bool playedAgain_ = false;
    bool broughtBack_ = false;
    int broughtBackRecord_ = 0;
};

}  // namespace vellorin
