// Shows the one-shot interface effects of a scene by number. Each is a hidden object that carries its own animation
// and hides itself at the end; this only places it and shows it after a delay.
#pragma once

#include <vector>

#include "platform/behaviour.h"

namespace vellorin {

class EffectManager2D : public Behaviour {
public:
    static inline Ref<EffectManager2D> instance;

    std::vector<Ref<Object>> effects;

    // Moves the effect to a point of the world now, and shows it after the delay.
    void ActiveEfect(int theEffect, Vec3 where, Seconds time);
    void ActiveEfect(int theEffect, Seconds time);
    // Hides the effect that was last moved.
    void B_ForceDesactive();

    void start() override { instance = this; }

private:
    int prevEfect = 0;
};

}  // namespace vellorin
