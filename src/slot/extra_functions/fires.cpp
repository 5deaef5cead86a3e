/*
 * Counts the stops without a fire, lights reels by draw, and turns fuel symbols wild on burning
 * reels. SpinActive ages the fires; Active counts only while none burns, and looks for fuel after
 * lighting, so a new fire works at the stop that lights it.
 */
#include "slot/extra_functions/fires.h"

#include <algorithm>
#include <ranges>

#include "profile/manager_sounds.h"
#include "slot/extra_functions/card_effect_simple.h"

namespace vellorin {

void FireFunction::SpinActive() {
    for (const auto& fire : cardsEffects) fire->get<Fire>()->age();
}

void FireFunction::Active(const Grid& matrixResults) {
    // From 3, two stops leave 2 and 1, and the third reaches 0 and lights.
    if (!firePlaying() && --timeOffFire <= 0) {
        timeOffFire = stopsWithoutFire;
        OnFire();
    }
    checkEach(fuel_, matrixResults);
}

void FireFunction::OnFire() {
    if (firePlaying()) return;
    // A fire starts at full life, since going out has refilled it.
    for (int draw = 0; draw < draws_; ++draw) anyPiece().show();
    playSound(GameSounds::fire01PirateFlame);
}

std::string FireFunction::scenery() const {
    std::vector<int> numbers{timeOffFire};
    for (std::size_t reel = 0; reel < cardsEffects.size(); ++reel) {
        numbers.push_back(shown(reel) ? cardsEffects[reel]->get<Fire>()->Life() : -1);
    }
    return sceneryOf(firesKind, numbers);
}

// No more reels burn than its draws light.
bool FireFunction::showScenery(std::string_view stored) {
    const auto numbers = numbersOf(stored, firesKind);
    // Up to two burning reels pass the check in numbersOf, so a theme with one draw must refuse
    // the second here.
    if (!numbers ||
        std::ranges::count_if(*numbers | std::views::drop(1), [](int life) { return life >= 0; }) > draws_) {
        return false;
    }
    timeOffFire = numbers->front();
    for (std::size_t reel = 0; reel < cardsEffects.size(); ++reel) {
        cardsEffects[reel]->get<Fire>()->standWith((*numbers)[reel + 1]);
    }
    return true;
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
