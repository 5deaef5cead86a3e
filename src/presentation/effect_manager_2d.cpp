/*
 * Looks an effect up when it is placed and again when its delay ends, so a wrong number is logged
 * and skipped.
 */
#include "presentation/effect_manager_2d.h"

#include "presentation/effect_list.h"

namespace vellorin {

void EffectManager2D::ActiveEfect(int theEffect, Vec3 where, Seconds time) {
    const auto* effect = effectAt(effects, theEffect);
    if (!effect) return;
    // Only this overload records the number; until it has run, B_ForceDesactive hides entry 0.
    prevEfect = theEffect;
    (*effect)->setWorldPosition(where);
    ActiveEfect(theEffect, time);
}

void EffectManager2D::ActiveEfect(int theEffect, Seconds time) {
    after(time, [this, theEffect] {
        if (const auto* effect = effectAt(effects, theEffect)) (*effect)->show();
    });
}

void EffectManager2D::B_ForceDesactive() {
    if (const auto* effect = effectAt(effects, prevEfect)) (*effect)->hide();
}

}  // namespace vellorin
