/*
 * Runs the marker's effects from the moment it is shown, and clears its special state when it is
 * hidden.
 */
#include "slot/awards/red_square.h"

#include <utility>

namespace vellorin {

void RedSquare::onEnable() {
    constexpr Seconds punchTime = 0.8s;
    after(waitToStart, [this] {
        particle->object().show();
        particle->play();
    });
    tween(*card).punchScale(Vec3::all(0.1f), punchTime, 8, 0.5f);
    // Reads and clears the flag in one step: after 0.8 s the frame shows only for a special cell,
    // and OnEspecialActivated() turns false.
    after(punchTime, [this] { specialFrame->setActive(std::exchange(Especial, false)); });
}

void RedSquare::onDisable() {
    Especial = false;
    if (specialFrame) specialFrame->hide();
}

void RedSquare::ActiveEffectEspecial() {
    // The order matters: hiding a shown marker runs onDisable(), which clears the flag, so it is
    // set afterwards, and showing then starts the effects anew.
    object().hide();
    Especial = true;
    object().show();
}

}  // namespace vellorin
