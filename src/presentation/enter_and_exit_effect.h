// Each time it is enabled, its object slides from an offset to its resting place while fading in. It offers two exits,
// and both end by hiding the object. The resting place is where the object stood the first time.
#pragma once

#include <optional>

#include "platform/behaviour.h"

namespace vellorin {

class EnterAndExitEffect : public Behaviour {
public:
    Vec3 toAnimationPosition{100, 0, 0};  // where the entry starts, from the resting place
    Seconds duration = 0.3s;
    Seconds durationExitFadeOut = 0.3s;
    Seconds durationExitTimeMovement = 0.8s;  // until the object is hidden
    EventList finishEvent;                    // the entry has ended

    void DisableEffect();
    // The quick exit: a fade of half the entry's length.
    void B_FadeOutAndOffGameObject();

    void onEnable() override;

private:
    Vec3 restingPlace();
    Action hideUnlessReentered();

    std::optional<Vec3> myOriginalPosition;
    unsigned entries_ = 0;
};

}  // namespace vellorin
