// Fades that play each time they are enabled: `FadeIn` of a whole object, `FadeInSprite` of its picture alone.
#pragma once

#include "platform/behaviour.h"

namespace vellorin {

class FadeIn : public Behaviour {
public:
    Seconds duration = 0.3s;
    EventList finishEvent;
    // Fades out instead, and disables itself at once to be ready for the next time. The object is made whole again
    // after `finishEvent`, which is expected to hide it.
    bool fadeOut = false;

    void onEnable() override;
};

class FadeInSprite : public Behaviour {
public:
    Seconds duration = 0.3s;
    Color color = Color{}.withAlpha(0);  // at the start

    void onEnable() override;
};

}  // namespace vellorin
