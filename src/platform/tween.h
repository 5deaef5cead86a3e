// Changes that take time. A tween runs until it completes, is killed or loses its target, whether or not the target is
// shown. It reads its starting value when it begins, after its delay.
//
//     tween(*banner).moveTo(rest, 1s).ease(Ease::OutBack).onComplete([this] { Off(); });
#pragma once

#include <memory>
#include <vector>

#include "platform/event.h"
#include "platform/geometry.h"

namespace vellorin {

class Graphic;
class Object;

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, OutSine, InOutSine, InBack, OutBack, InOutBack, Flash };

// The eased share of the way at `progress`, 0 to 1.
float eased(Ease ease, float progress);

// One running tween. The reference that starting it gives is for chaining only; do not keep it.
class Tween {
public:
    Tween& ease(Ease curve);
    Tween& delay(Seconds wait);
    // Skipped when whoever started the tween is gone by then.
    Tween& onComplete(Action completion);

private:
    friend class Tweener;
    friend class Tweens;

    Ref<Object> target_;
    Ref<Tracked> starter_;
    std::function<void(float)> apply_;
    Action completion_;
    Action undo_;  // what killing it has to put right
    float duration_ = 0;
    float elapsed_ = 0;  // negative during the delay
    Ease ease_ = Ease::OutQuad;
    bool over_ = false;
};

// Starts tweens on one object. The blendable forms add their change to whatever else changes the same value.
class Tweener {
public:
    Tweener(Object& target, Tracked& starter) : target_(target), starter_(starter) {}

    Tween& moveTo(Vec3 world, Seconds duration);
    Tween& moveLocalTo(Vec3 local, Seconds duration);
    Tween& blendMoveBy(Vec3 offset, Seconds duration);
    // Rotations go the shortest way.
    Tween& rotateTo(Vec3 worldDegrees, Seconds duration);
    Tween& rotateLocalTo(Vec3 degrees, Seconds duration);
    Tween& blendRotateBy(Vec3 degrees, Seconds duration);
    Tween& scaleTo(Vec3 scale, Seconds duration);
    Tween& blendScaleBy(Vec3 growth, Seconds duration);
    // Swings out by `amount` and settles. Vibrato is swings a second; elasticity, 0 to 1, is how far it swings back.
    Tween& punchScale(Vec3 amount, Seconds duration, int vibrato = 10, float elasticity = 1);
    // Fades the object with all that it holds.
    Tween& fadeTo(float alpha, Seconds duration);
    // These change the colour of the object's picture or label.
    Tween& fadeGraphicTo(float alpha, Seconds duration);
    Tween& colorTo(Color color, Seconds duration);
    Tween& blendColorTo(Color color, Seconds duration);
    // Calls `apply` each frame with the eased share of the way, for as long as whoever started it exists.
    Tween& custom(Seconds duration, std::function<void(float)> apply);

    // Stops every tween of the object where it is, without completing it.
    void kill();

private:
    Tween& start(Seconds duration, std::function<void(float)> apply);

    Object& target_;
    Tracked& starter_;
};

// For scenes. Inside a behaviour, Behaviour::tween also ties the completion to that behaviour.
Tweener tween(Object& target);

// The engine's list of running tweens.
class Tweens {
public:
    Tween& add();
    void kill(const Object& target);
    void advance(float seconds);

private:
    std::vector<std::unique_ptr<Tween>> running_;
};

}  // namespace vellorin
