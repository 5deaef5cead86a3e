/*
 * Runs a walk as a chain of callbacks: a wait leads to setOff, a leg's completion to NextPoints,
 * and that to the next leg or to Finish. currentIndex is the waypoint being walked to, and onLeg_
 * tells whether a leg is under way.
 */
#include "presentation/follow_way.h"

#include <algorithm>
#include <utility>

#include "platform/engine.h"
#include "platform/graphics.h"

namespace vellorin {

void FollowWay::b_AddVelocity(Seconds velocity) {
    // The floor keeps a leg's length above zero: 0.3 s less 0.5 s gives 0.01 s.
    durationOnePointToAnotherPoint = std::max<Seconds>(durationOnePointToAnotherPoint - velocity, 0.01s);
}

// What is left of an earlier walk would run on beside the new one.
void FollowWay::onEnable() {
    // kill() stops all the object's tweens, so it is called only if a leg was cut off.
    if (std::exchange(onLeg_, false)) tween().kill();
    cancelWaits();
    beginWalk();
}

void FollowWay::beginWalk() {
    currentIndex = 0;
    showPicture(false);
    after(waitingBeforeStart, [this] { setOff(); });
}

void FollowWay::setOff() {
    if (localPointsToMove.empty()) return logLine(object().name + " has no waypoints");
    if (forceFirstPosition) object().position = localPointsToMove.front()->position;
    // Taken after the jump, so a walk with a forced start ends back on its first waypoint.
    myOriginalPosition = object().worldPosition();
    if (!sacarFadeOut) {
        object().alpha = 0;
        tween().fadeTo(1, durationOnePointToAnotherPoint);
    }
    showPicture(true);
    walkLeg();
}

void FollowWay::walkLeg() {
    const bool last = currentIndex + 1 == std::ssize(localPointsToMove);
    if (last && !sacarFadeOut) tween().fadeTo(0, durationOnePointToAnotherPoint);
    const Vec3 waypoint = localPointsToMove[static_cast<std::size_t>(currentIndex)]->worldPosition();
    onLeg_ = true;
    tween().moveTo(waypoint, durationOnePointToAnotherPoint).ease(Ease::OutBack).onComplete([this] { NextPoints(); });
}

void FollowWay::NextPoints() {
    onLeg_ = false;
    ++currentIndex;
    // The finished leg is already counted: with a stop of 2, the walk ends after the second leg.
    const bool cutShort = forceStop >= 1 && currentIndex >= forceStop;
    if (cutShort || currentIndex >= std::ssize(localPointsToMove)) return Finish();
    // Between legs only this wait carries the walk on, so cancelWaits() is enough to end it there.
    after(0s, [this] { walkLeg(); });
}

void FollowWay::Finish() {
    object().setWorldPosition(myOriginalPosition);
    if (loop) return beginWalk();
    object().hide();
    DoSomeThingWhenIFinished.raise();
}

void FollowWay::showPicture(bool shown) {
    if (auto* picture = object().get<Image>()) picture->setEnabled(shown);
}

}  // namespace vellorin
