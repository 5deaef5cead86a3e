// The hourglass of a timed bonus game, which counts its turns down. It only shows the time: the game's own timers end
// the game.
#pragma once

#include "platform/animator.h"
#include "platform/graphics.h"

namespace vellorin {

class WatchSandController : public Behaviour {
public:
    Ref<Animator> animationClip;   // one turn of the sand, which calls EndAnimation at its end
    Ref<Label> endAnimationCount;  // the turns left
    float sandTime = 1;            // the speed of the sand

    // Fills the glass. The sand waits until it is given a speed.
    void SetTotalTimes(int howMany);
    void SetVelocityAnimation(float velocity);
    // Makes the animation this many times as long as it was built.
    void stretchAnimation(float factor);
    void EndAnimation();
    void Stop() { animationClip->disable(); }

private:
    int endCounts = 0, totalTimes = 0;
    float stretch_ = 1;
};

}  // namespace vellorin
