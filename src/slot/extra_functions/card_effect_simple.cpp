/*
 * Lets a shown piece lose a life each spin and puts it out after zero, with its life refilled for
 * the next show.
 */
#include "slot/extra_functions/card_effect_simple.h"

namespace vellorin {

void CardEffectSimple::age() {
    if (!object().activeSelf()) return;
    // A life of 2 lasts two spins; the third puts it out.
    life > 0 ? RestLife() : putOut();
}

void CardEffectSimple::standWith(int stored) {
    if (stored < 0) return putOut();
    life = stored;
    object().show();
}

void CardEffectSimple::useUp() {
    putOut();
    usedUp.raise();
}

void CardEffectSimple::putOut() {
    ResetLife();
    object().hide();
}

}  // namespace vellorin
