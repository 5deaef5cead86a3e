/*
 * Plays one animation per turn and counts the turns in EndAnimation, which starts the next or
 * stops the glass.
 */
#include "slot/bonus/watch_sand_controller.h"

namespace vellorin {

void WatchSandController::SetTotalTimes(int howMany) {
    totalTimes = howMany;
    endCounts = 0;
    endAnimationCount->setNumber(howMany);
    animationClip->speed = 0;
    animationClip->play();
}

void WatchSandController::SetVelocityAnimation(float velocity) {
    sandTime = velocity;
    // At sandTime 1, a stretch of 2 gives speed 0.5, so a turn lasts twice as long.
    animationClip->speed = sandTime / stretch_;
}

void WatchSandController::stretchAnimation(float factor) {
    stretch_ = factor;
    SetVelocityAnimation(sandTime);
}

void WatchSandController::EndAnimation() {
    // Three turns show 2, 1 and 0; the clip is played again after the first two.
    const int turnsLeft = totalTimes - ++endCounts;
    endAnimationCount->setNumber(turnsLeft);
    tween(endAnimationCount->object()).punchScale(Vec3::all(0.1f), 0.8s, 1, 2);
    if (turnsLeft > 0) {
        animationClip->play();
    } else {
        Stop();
    }
}

}  // namespace vellorin
