// Flashes an overlay on a control whose price the player cannot pay, at most once in 0.7 s. It plays no sound, and the
// control itself goes on answering touches.
#pragma once

#include "platform/behaviour.h"

namespace vellorin {

class EffectButtonCant : public Behaviour {
public:
    Ref<Object> imageEffectNoHay;  // the "not enough" overlay; may be empty

    void StartSet();
    void b_ShootEffect();

    void start() override { StartSet(); }

private:
    Wait block_;  // hiding the object drops it, so the flash is ready when shown again
};

}  // namespace vellorin
