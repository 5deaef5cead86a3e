// The banner that crowns a bonus game in which nothing was missed.
#pragma once

#include "platform/graphics.h"

namespace vellorin {

class PerfectBonus : public Behaviour {
public:
    Ref<Label> perfectBonusText;
    Ref<Object> myParticleEffect;
    Color initial, end;  // the text fades from one to the other

    void ActivePerfectBonus();
    void ResetPerfectBonus() { object().hide(); }

    void start() override;
};

}  // namespace vellorin
