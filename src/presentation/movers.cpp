/*
 * Starts tweens whose completions decide what follows: an event and a jump back, the opposite
 * swing or turn, or disabling until a wait enables the punch again.
 */
#include "presentation/movers.h"

#include "platform/engine.h"

namespace vellorin {

void SimpleMove::onEnable() {
    after(waitingBeforeStart, [this] { move(); });
}

void SimpleMove::move() {
    if (!targetMove) return logLine(object().name + " has no target to move to");
    const Vec3 origin = object().worldPosition();
    tween().moveTo(targetMove->worldPosition(), duration).ease(Ease::OutBack).onComplete([this, origin] {
        finishEvent.raise();
        // The event is raised before the jump back, while the object is still at the target.
        if (reset) object().setWorldPosition(origin);
    });
}

void SimpleMoveRightToLeft::swing(bool toRight) {
    const Vec3 end = toRight ? positionFinalRight : postionFinalLeft;
    tween().rotateLocalTo(end, timeMove).ease(Ease::OutBack).onComplete([this, toRight] { swing(!toRight); });
}

void SimpleRotationEffect::ActiveRotation() {
    // The sign turns first, so a direction of 90 degrees sends the object to -90 and then to 90.
    direction = direction * -1;
    tween().rotateTo(direction, 10s).onComplete([this] { ActiveRotation(); });
}

void SimpleZoomEffect::onEnable() {
    tween().punchScale(scale, 0.8s, scaleVibrato, scaleElasticity).onComplete([this] { disable(); });
    // Counted from the punch's start: a loop of 2 s leaves 1.2 s of rest.
    if (loop > 0s) after(loop, [this] { enable(); });
}

}  // namespace vellorin
