/*
 * Keeps the spin under way as a line of text in the preferences, so that one cut short can be
 * brought back, and checks such a line before using it. SpinLife drives this: starting a spin
 * stores it, the theme's turn stores it again with the changed grid, and settling strikes it off.
 * The keeper decides the key, which belongs to the machine, to its challenge or to one series of
 * free spins. Text that fails a check on its numbers or its grid counts as no spin.
 */
#include "slot/spin_in_play.h"

#include <algorithm>
#include <sstream>

#include "profile/keys.h"
#include "profile/user_data.h"
#include "results/catalogue.h"
#include "slot/bets.h"
#include "slot/extra_functions/extra_function.h"
#include "slot/owed_features.h"

namespace vellorin {
namespace {

// One of the prepared grids, on which the theme's scenery may have put wilds.
bool prepared(const Grid& grid, bool themed) {
    // Cells must match a prepared grid one for one. Once the theme has had its turn a wild is
    // accepted in place of any symbol, but any other difference still fails.
    const auto matches = [&](const auto& named) {
        for (std::size_t row = 0; row < rowCount; ++row) {
            for (std::size_t reel = 0; reel < reelCount; ++reel) {
                const std::string_view cell = grid[row][reel];
                if (cell != named.second[row][reel] && !(themed && cell == symbol::Wild)) return false;
            }
        }
        return true;
    };
    return std::ranges::any_of(catalogue().grids(), matches);
}

// The grid holds views, so this returns the constant's own and not one of the text, which in read
// is a local string gone at the end of each cell.
std::optional<std::string_view> identifierOf(std::string_view text) {
    if (text == symbol::stray) return symbol::stray;
    const auto known = std::ranges::find(symbol::all, text);
    if (known == symbol::all.end()) return std::nullopt;
    return *known;
}

}  // namespace

// Four numbers come first: 5 2 0 1 is multiplier 5, record 2, not free, themed. The cells follow
// row by row, and the scenery comes last because it is read as the rest of the line and may hold
// spaces.
std::string SpinInPlay::text() const {
    std::ostringstream out;
    out << multiplier << ' ' << record << ' ' << free << ' ' << themed;
    for (const auto& row : grid) {
        for (const std::string_view cell : row) out << ' ' << cell;
    }
    if (!scenery.empty()) out << ' ' << scenery;
    return out.str();
}

std::optional<SpinInPlay> SpinInPlay::read(std::string_view text) {
    if (text.empty()) return std::nullopt;
    std::istringstream in{std::string(text)};
    SpinInPlay spin;
    int free = 0, themed = 0;
    if (!(in >> spin.multiplier >> spin.record >> free >> themed)) return std::nullopt;
    // Numbers that parse can still be out of range: the stake must be positive and the record from
    // 0 to recordCount - 1.
    if (stakeOf(spin.multiplier) <= 0 || spin.record < 0 || spin.record >= OwedFeatures::recordCount) return {};
    if ((free != 0 && free != 1) || (themed != 0 && themed != 1)) return std::nullopt;
    spin.free = free == 1;
    spin.themed = themed == 1;
    for (auto& row : spin.grid) {
        for (std::string_view& cell : row) {
            std::string identifier;
            if (!(in >> identifier)) return std::nullopt;
            const auto known = identifierOf(identifier);
            if (!known) return std::nullopt;
            cell = *known;
        }
    }
    if (!prepared(spin.grid, spin.themed)) return std::nullopt;
    // The scenery is the rest of the record.
    std::string scenery;
    std::getline(in >> std::ws, scenery);
    // A scenery that is not possible is left out but does not spoil the spin, whose grid has
    // already been accepted.
    if (ExtraFunction::possibleScenery(scenery)) spin.scenery = std::move(scenery);
    return spin;
}

std::optional<SpinInPlay> SpinInPlay::of(Slots machine, bool challenge) {
    std::optional<SpinInPlay> spin = read(prefs().getString(keys::spinInPlay(machine, challenge)));
    // Nor can a spin have paid a bet that the machine's level does not open.
    if (spin && profile().GetMyLevel(machine) < bets[betIndex(spin->multiplier)].level) return std::nullopt;
    return spin;
}

void SpinInPlay::keep(Slots machine, const SpinInPlay& spin, bool challenge) {
    prefs().setString(keys::spinInPlay(machine, challenge), spin.text());
}

void SpinInPlay::strikeOff(Slots machine, bool challenge) {
    const std::string key = keys::spinInPlay(machine, challenge);
    if (!prefs().getString(key).empty()) prefs().setString(key, "");
}

std::optional<SpinInPlay> SpinInPlay::freeOf(Slots machine, int record) {
    if (record < 0 || record >= OwedFeatures::recordCount) return std::nullopt;
    // The series' own key is tried first, then the machine's, where the spin counts only if its
    // record is this one. The level is checked below because read does not do it.
    std::optional<SpinInPlay> spin = read(prefs().getString(keys::freeSpinInPlay(machine, record)));
    if (!spin) {
        spin = of(machine);
        if (spin && spin->record != record) spin.reset();
    }
    if (!spin || !spin->free || profile().GetMyLevel(machine) < bets[betIndex(spin->multiplier)].level) {
        return std::nullopt;
    }
    return spin;
}

void SpinInPlay::keepFree(Slots machine, int record, const SpinInPlay& spin) {
    prefs().setString(keys::freeSpinInPlay(machine, record), spin.text());
    // One that an older store kept as the machine's is kept with its series from now on.
    strikeOffOlderFree(machine);
}

void SpinInPlay::strikeOffOlderFree(Slots machine) {
    // A spin under the machine's key that is not free is left alone.
    if (const std::optional<SpinInPlay> older = of(machine); older && older->free) strikeOff(machine);
}

void SpinInPlay::strikeOffFree(Slots machine, int record) {
    const std::string key = keys::freeSpinInPlay(machine, record);
    if (!prefs().getString(key).empty()) prefs().setString(key, "");
}

// ---- The life of the spin under way

void SpinLife::start(Slots machine, Keeper keeper, SpinInPlay spin, bool again) {
    machine_ = machine;
    keeper_ = keeper;
    spin_ = std::move(spin);
    playedAgain_ = again;
    moveTo(Phase::started);
}

void SpinLife::takeUp(Slots machine, Keeper keeper, SpinInPlay spin, int featuresRecord) {
    machine_ = machine;
    keeper_ = keeper;
    spin_ = std::move(spin);
    playedAgain_ = true;
    // It came before what the machine is owed, which is offered once its own is played.
    broughtBack_ = keeper == Keeper::machine;
    broughtBackRecord_ = featuresRecord;
    moveTo(Phase::takenUp);
}

void SpinLife::theme(const Grid& grid, std::string scenery) {
    if (!inPlay()) return;
    spin_.grid = grid;
    spin_.scenery = std::move(scenery);
    moveTo(Phase::themed);
}

void SpinLife::settle() {
    if (inPlay()) moveTo(Phase::settled);
}

void SpinLife::moveTo(Phase next) {
    switch (next) {
        case Phase::started:
            // Stored in the frame that takes its stake, or starts the free spin.
            spin_.themed = false;
            // The flag follows the keeper, whatever the spin handed in says: a spin kept by a
            // series is free, and others are not.
            spin_.free = keeper_ == Keeper::series;
            store();
            break;
        case Phase::takenUp:
            // As it was stored, until it is themed or settled.
            break;
        case Phase::themed:
            // Stored again with the theme's grid, so that a spin brought back from here is
            // evaluated as it stands and the theme does not get a second turn.
            spin_.themed = true;
            store();
            break;
        case Phase::settled:
            // The keeper tells strikeOff which key to clear. Were it reset first, nothing would be
            // cleared and a settled spin could come back.
            strikeOff();
            keeper_ = Keeper::none;
            playedAgain_ = false;
            break;
        case Phase::idle:
            break;
    }
    phase_ = next;
}

void SpinLife::store() const {
    switch (keeper_) {
        case Keeper::none:
            return;
        case Keeper::machine:
        case Keeper::challenge:
            return SpinInPlay::keep(machine_, spin_, keeper_ == Keeper::challenge);
        case Keeper::series:
            return SpinInPlay::keepFree(machine_, spin_.record, spin_);
    }
}

void SpinLife::strikeOff() const {
    switch (keeper_) {
        case Keeper::none:
            return;
        case Keeper::machine:
        case Keeper::challenge:
            return SpinInPlay::strikeOff(machine_, keeper_ == Keeper::challenge);
        case Keeper::series:
            SpinInPlay::strikeOffFree(machine_, spin_.record);
            // Or an older store's, kept as the machine's.
            return SpinInPlay::strikeOffOlderFree(machine_);
    }
}

}  // namespace vellorin
