#include "slot/owed_features.h"

#include <algorithm>

#include "profile/user_data.h"
#include "slot/bets.h"
#include "slot/cells.h"

namespace vellorin {
namespace {

constexpr int mostScatters = static_cast<int>(cellCount);

}  // namespace

OwedFeatures OwedFeatures::of(Slots machine) {
    const int mostFreeSpins = mostScatters + std::max(profile().ExtraGamesMaquinaActual, 0);
    const int multiplier = prefs().getInt(keys::featuresBet(machine), 1);
    return {.freeSpins = std::clamp(prefs().getInt(keys::freeGamesOwed(machine), 0), 0, mostFreeSpins),
            .bonusScatters = std::clamp(prefs().getInt(keys::bonusOwed(machine), 0), 0, mostScatters),
            .multiplier = stakeOf(multiplier) > 0 ? multiplier : 1};
}

void OwedFeatures::keepFreeSpins(Slots machine, int left) {
    prefs().setInt(keys::freeGamesOwed(machine), left);
}

void OwedFeatures::keepBonus(Slots machine, int scatters) {
    prefs().setInt(keys::bonusOwed(machine), scatters);
}

void OwedFeatures::keepBet(Slots machine, int multiplier) {
    prefs().setInt(keys::featuresBet(machine), multiplier);
}

}  // namespace vellorin
