/*
 * A wait that does nothing serves as the lock: while it is pending, further flashes are dropped.
 */
#include "presentation/effect_button_cant.h"

#include "presentation/flash.h"

namespace vellorin {

void EffectButtonCant::StartSet() {
    if (imageEffectNoHay) imageEffectNoHay->alpha = 0;
}

void EffectButtonCant::b_ShootEffect() {
    if (block_.pending()) return;
    block_ = after(0.7s, [] {});
    if (imageEffectNoHay) flash(*imageEffectNoHay);
}

}  // namespace vellorin
