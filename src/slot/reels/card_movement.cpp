/*
 * Moves a symbol by its travelled distance: update adds to it, moveTo turns it into a height,
 * VuelveAEmpezar lifts the symbol by a lap at the bottom, and land ends the fall and starts the
 * easing.
 */
#include "slot/reels/card_movement.h"

#include <algorithm>

#include "platform/engine.h"
#include "profile/manager_sounds.h"
#include "results/grid.h"

namespace vellorin {
namespace {

constexpr float overshoot = worldUnit;
constexpr Seconds settleTime = 0.3s;

}  // namespace

void CardMovement::awake() {
    restHeight_ = object().position.y;
    disable();
}

// A symbol that is still easing back starts from where it is.
void CardMovement::ActiveCardMovement(int cuantasVueltas) {
    tween().kill();
    // The extra lap makes sure of a jump to the top, where the result is taken, even when turbo
    // asks for 0 laps. With 2 laps it falls three and the overshoot.
    stopsAt_ = static_cast<float>(cuantasVueltas + 1) * lapLength() + overshoot;
    enable();
}

void CardMovement::update() {
    moveTo(std::min(travelled_ + force * worldUnit * frameTime(), stopsAt_));
    while (object().position.y <= refeDown) VuelveAEmpezar();
    if (travelled_ >= stopsAt_) land();
}

float CardMovement::secondsToStop() const {
    return enabled() ? std::max(stopsAt_ - travelled_, 0.f) / (force * worldUnit) : 0;
}

void CardMovement::moveTo(float travelled) {
    travelled_ = travelled;
    object().position.y = restHeight_ - travelled_ + static_cast<float>(wraps_) * lapLength();
}

void CardMovement::VuelveAEmpezar() {
    ChangeIACard(posicion, hilera);
    ++wraps_;
    moveTo(travelled_);
}

void CardMovement::land() {
    // Disabled before the event is raised, since the reel looks for enabled symbols to tell
    // whether it still turns.
    disable();
    ResetValues();
    moveTo(overshoot);
    tween().custom(settleTime, [this](float share) { moveTo(overshoot * (1 - share)); });
    if (sale && myCard->ID == symbol::Bonus) {
        ManagerSounds::instance->PlayBonus();
        tween().punchScale(Vec3::all(0.1f), 0.3s, 1, 1).ease(Ease::OutSine);
    }
    if (sale && posicion == static_cast<int>(rowCount) - 1) ManagerSounds::instance->PlayRieles();
    CardMovementFinished.raise(*this);
}

void CardMovement::ResetValues() {
    wraps_ = 0;
    PutOriginalVelocity();
}

}  // namespace vellorin
