#include "slot/extra_functions/fires.h"

#include <algorithm>

#include "profile/manager_sounds.h"
#include "slot/extra_functions/card_effect_simple.h"

namespace vellorin {

void FireFunction::SpinActive() {
    for (const auto& fire : cardsEffects) fire->get<Fire>()->age();
}

void FireFunction::Active(const Grid& matrixResults) {
    if (!firePlaying() && --timeOffFire <= 0) {
        timeOffFire = stopsWithoutFire;
        OnFire();
    }
    checkEach(fuel_, matrixResults);
}

void FireFunction::OnFire() {
    if (firePlaying()) return;
    for (int draw = 0; draw < draws_; ++draw) anyPiece().show();
    playSound(GameSounds::fire01PirateFlame);
}

void FireFunction::landed(std::string_view /*carta*/, std::size_t cell) {
    if (!shown(reelOfCell(cell))) return;
    logCell(cell);
    turnWild(cell);
    playScenerySound();
}

bool FireFunction::firePlaying() const {
    return std::ranges::any_of(cardsEffects, [](const auto& fire) { return fire->activeSelf(); });
}

}  // namespace vellorin
