/*
 * Keeps each field of a record under a preference key of its own. `of` bounds the counts and
 * totals it reads, while the keep functions write their values as given. The search for an empty
 * record and the move to the front both judge a record by what `of` returns, so a negative count
 * in the store is as empty as a zero.
 */
#include "slot/owed_features.h"

#include <algorithm>
#include <climits>
#include <vector>

#include "profile/user_data.h"
#include "slot/bets.h"
#include "slot/cells.h"

namespace vellorin {
namespace {

constexpr int mostScatters = static_cast<int>(cellCount);
// A spin pays at most 27 lines of five wilds at x100, 1,350,000.
constexpr long long mostSpinWon = 27LL * 500 * 100;

// Writes all eight fields, so a default OwedFeatures empties a record: counts to 0, bet to 1,
// strings cleared.
void store(Slots machine, int record, const OwedFeatures& owed) {
    OwedFeatures::keepFreeSpins(machine, record, owed.freeSpins);
    OwedFeatures::keepBonus(machine, record, owed.bonusScatters);
    OwedFeatures::keepBet(machine, record, owed.multiplier);
    OwedFeatures::keepBonusInPlay(machine, record, owed.bonusInPlay);
    OwedFeatures::keepSeriesWon(machine, record, owed.seriesWon);
    OwedFeatures::keepWonBeforeBonus(machine, record, owed.wonBeforeBonus);
    // The free spin in play moves with its series.
    if (prefs().getString(keys::freeSpinInPlay(machine, record)) != owed.freeSpin) {
        prefs().setString(keys::freeSpinInPlay(machine, record), owed.freeSpin);
    }
    OwedFeatures::keepSeriesOver(machine, record, owed.seriesOver);
}

}  // namespace

// A record out of range, such as firstEmpty's -1, reads as owing nothing. seriesOver is set last
// because it rests on the bounded values: no spins left and a total of 500 make it true even
// without the mark, and 2 spins left make it false even with it.
OwedFeatures OwedFeatures::of(Slots machine, int record) {
    if (record < 0 || record >= recordCount) return {};
    const int mostFreeSpins = mostScatters + std::max(profile().ExtraGamesMaquinaActual, 0);
    const int multiplier = prefs().getInt(keys::featuresBet(machine, record), 1);
    // The 1 added is the spin that won the series. 20 free spins give 21 x 1,350,000 = 28,350,000;
    // the product is a long long because from 1,590 spins on it passes INT_MAX.
    const int mostWon = static_cast<int>(std::min<long long>((mostFreeSpins + 1) * mostSpinWon, INT_MAX));
    OwedFeatures owed{
        .freeSpins = std::clamp(prefs().getInt(keys::freeGamesOwed(machine, record), 0), 0, mostFreeSpins),
        .bonusScatters = std::clamp(prefs().getInt(keys::bonusOwed(machine, record), 0), 0, mostScatters),
        .multiplier = stakeOf(multiplier) > 0 ? multiplier : 1,
        .bonusInPlay = prefs().getString(keys::bonusInPlay(machine, record)),
        // A series' total begins with the spin that won it.
        .seriesWon = std::clamp(prefs().getInt(keys::freeGamesWon(machine, record), 0), 0, mostWon),
        // The series, if any, began with the spin, so the two are bound alike.
        .wonBeforeBonus = std::clamp(prefs().getInt(keys::bonusWonBefore(machine, record), 0), 0, mostWon),
        .freeSpin = prefs().getString(keys::freeSpinInPlay(machine, record))};
    // A store from before the mark kept a series killed on its last result as its total with no spins left.
    owed.seriesOver =
        owed.freeSpins == 0 && (prefs().getInt(keys::freeGamesOver(machine, record), 0) != 0 || owed.seriesWon > 0);
    return owed;
}

void OwedFeatures::keepFreeSpins(Slots machine, int record, int left) {
    prefs().setInt(keys::freeGamesOwed(machine, record), left);
}

void OwedFeatures::keepBonus(Slots machine, int record, int scatters) {
    prefs().setInt(keys::bonusOwed(machine, record), scatters);
}

void OwedFeatures::keepBet(Slots machine, int record, int multiplier) {
    prefs().setInt(keys::featuresBet(machine, record), multiplier);
}

void OwedFeatures::keepBonusInPlay(Slots machine, int record, const std::string& game) {
    prefs().setString(keys::bonusInPlay(machine, record), game);
}

void OwedFeatures::keepSeriesWon(Slots machine, int record, int coins) {
    prefs().setInt(keys::freeGamesWon(machine, record), coins);
}

void OwedFeatures::keepWonBeforeBonus(Slots machine, int record, int coins) {
    prefs().setInt(keys::bonusWonBefore(machine, record), coins);
}

// Clearing the mark does not by itself end a series: with no spins left, a total above 0 still
// reads as over, so the total has to go to 0 too.
void OwedFeatures::keepSeriesOver(Slots machine, int record, bool over) {
    prefs().setInt(keys::freeGamesOver(machine, record), over ? 1 : 0);
}

int OwedFeatures::firstEmpty(Slots machine) {
    for (int record = 0; record < recordCount; ++record) {
        if (!of(machine, record).any()) return record;
    }
    return -1;
}

bool OwedFeatures::bringNextForward(Slots machine) {
    std::vector<OwedFeatures> held;
    for (int record = 0; record < recordCount; ++record) {
        if (const OwedFeatures owed = of(machine, record); owed.any()) held.push_back(owed);
    }
    if (held.empty()) return false;
    // Gaps behind a filled record 0 are left as they are.
    if (of(machine, 0).any()) return true;
    // All were copied before this first write, which may overwrite one. Records 2 and 5 become 0
    // and 1, and 2 to 7 are emptied.
    for (int record = 0; record < recordCount; ++record) {
        store(machine, record,
              record < static_cast<int>(held.size()) ? held[static_cast<std::size_t>(record)] : OwedFeatures{});
    }
    return true;
}

}  // namespace vellorin
