// The marker of a winning cell. Each time it is shown it punches the cell's symbol and plays its particles; the marker
// of a "Free" or "Bonus" cell then puts on its special frame.
#pragma once

#include "platform/particles.h"

namespace vellorin {

class RedSquare : public Behaviour {
public:
    Ref<Object> card;
    Ref<Object> specialFrame;
    Ref<Particles> particle;
    Seconds waitToStart = 0s;  // before the particles

    void onEnable() override;
    void onDisable() override;

    void ActiveEffectEspecial();
    // True until the punch is over: so long, the paying lines leave the marker alone.
    bool OnEspecialActivated() const { return Especial; }

private:
    bool Especial = false;
};

}  // namespace vellorin
