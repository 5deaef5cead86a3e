/*
 * Turns each wanted change into a function of a share that runs from 0 to 1, and calls it once a
 * frame until the time is up. `start` registers that function with the engine's list, and
 * `advance` ages the tweens there and eases their progress. Functions made by `towards` write the
 * value outright, so the last writer wins; those made by `adding`, and punches, apply only the
 * difference since their last step, so several can overlap on one value. Ended tweens are merely
 * marked, and `advance` erases them after its loop.
 */
#include "platform/tween.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <utility>

#include "platform/engine.h"
#include "platform/graphics.h"

namespace vellorin {
namespace {

constexpr float overshoot = 1.70158f;
constexpr float rounding = 1e-4f;

// Dips below 0 before it rises, so eased shares can leave the range from 0 to 1.
float backIn(float t, float amount) {
    return t * t * ((amount + 1) * t - amount);
}

template <class Curve>
float inThenOut(float t, Curve in) {
    // The second half is the first one turned about the middle: with a square curve, 0.75 gives 1
    // - 0.25 / 2 = 0.875.
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

// The share of a punch that shows at `progress`: swings that weaken evenly and end on 0.
float punchShare(float progress, int swings, float elasticity) {
    // With 5 swings and elasticity 1 the peaks are 1, -0.8, 0.6, -0.4 and 0.
    const auto peak = [&](int swing) {
        if (swing < 0 || swing >= swings - 1) return 0.f;
        const float strength = 1 - static_cast<float>(swing) / static_cast<float>(swings);
        return swing % 2 == 0 ? strength : -strength * elasticity;
    };
    const float along = std::sqrt(progress) * static_cast<float>(swings);  // the first swings are the quickest
    // Progress 1 would land one past the last swing; capped, it reads the end of that swing, which
    // is 0.
    const int swing = std::min(static_cast<int>(along), swings - 1);
    return mix(peak(swing - 1), peak(swing), eased(Ease::InOutSine, along - static_cast<float>(swing)));
}

Vec3 shortestTurn(Vec3 from, Vec3 to) {
    const Vec3 turn = to - from;
    // From 350 to 10 is -340, which becomes 20.
    return {std::remainder(turn.x, 360.f), std::remainder(turn.y, 360.f), std::remainder(turn.z, 360.f)};
}

// Takes a value from what `read` gives at the tween's first step to `end`.
template <class T, class Read, class Write>
auto towards(T end, Read read, Write write) {
    return [=, start = std::optional<T>()](float share) mutable {
        // Read at the first step and not at creation, so a delayed tween sets out from where the
        // value is by then.
        if (!start) start = read();
        write(share == 1 ? end : mix(*start, end, share));
    };
}

template <class T>
auto towards(T end, T& value) {
    return towards(
        end, [&value] { return value; }, [&value](T now) { value = now; });
}

// Adds `change` to a value bit by bit.
template <class T>
auto adding(T change, T& value) {
    return [change, &value, done = 0.f](float share) mutable {
        // `done` is the share already applied, so what others add to the value meanwhile is kept.
        value = value + change * (share - std::exchange(done, share));
    };
}

Color& colorOf(Object& object) {
    // Going through a Ref makes an object without a graphic stop the program with a named type.
    return Ref(object.get<Graphic>())->color;
}

}  // namespace

float eased(Ease ease, float t) {
    constexpr float pi = std::numbers::pi_v<float>;
    // Ends on exactly 1, whatever rounding the curves have.
    if (t >= 1) return 1;
    switch (ease) {
        case Ease::Linear:
        case Ease::Flash:  // a single flash is one even sweep
            return t;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return t * (2 - t);
        case Ease::InOutQuad:
            return inThenOut(t, [](float x) { return x * x; });
        case Ease::OutSine:
            return std::sin(t * pi / 2);
        case Ease::InOutSine:
            return (1 - std::cos(t * pi)) / 2;
        case Ease::InBack:
            return backIn(t, overshoot);
        case Ease::OutBack:
            return 1 - backIn(1 - t, overshoot);
        case Ease::InOutBack:
            return inThenOut(t, [](float x) { return backIn(x, overshoot * 1.525f); });
    }
    return t;
}

Tween& Tween::ease(Ease curve) {
    ease_ = curve;
    return *this;
}

Tween& Tween::delay(Seconds wait) {
    // Time before the start counts as negative, and `advance` applies nothing until it reaches 0.
    // It overwrites the elapsed time, so set it before the tween runs.
    elapsed_ = -wait.count();
    return *this;
}

Tween& Tween::onComplete(Action completion) {
    completion_ = std::move(completion);
    return *this;
}

Tween& Tweener::custom(Seconds duration, std::function<void(float)> apply) {
    return start(duration, [starter = Ref(starter_), step = std::move(apply)](float share) {
        // Once the starter is gone the steps do nothing, though the target may live on.
        if (starter) step(share);
    });
}

Tween& Tweener::start(Seconds duration, std::function<void(float)> apply) {
    Tween& added = engine().tweens().add();
    added.target_ = target_;
    added.starter_ = starter_;
    added.duration_ = duration.count();
    added.apply_ = std::move(apply);
    return added;
}

Tween& Tweener::moveTo(Vec3 world, Seconds duration) {
    const auto read = [&object = target_] { return object.worldPosition(); };
    // The capture refers to the object itself, so it outlasts a temporary Tweener.
    return start(duration, towards(world, read, [&object = target_](Vec3 now) { object.setWorldPosition(now); }));
}

Tween& Tweener::moveLocalTo(Vec3 local, Seconds duration) {
    return start(duration, towards(local, target_.position));
}

Tween& Tweener::blendMoveBy(Vec3 offset, Seconds duration) {
    return start(duration, adding(offset, target_.position));
}

Tween& Tweener::rotateTo(Vec3 worldDegrees, Seconds duration) {
    // The difference is what the ancestors contribute, taken now: if they add 30, a world angle of
    // 90 becomes a local 60.
    return rotateLocalTo(worldDegrees - (target_.worldRotation() - target_.rotation), duration);
}

Tween& Tweener::rotateLocalTo(Vec3 degrees, Seconds duration) {
    // The start is restated as an equal angle on the near side of the end: from 350 to 10 the
    // tween runs from -10 to 10.
    const auto read = [&object = target_, degrees] { return degrees - shortestTurn(object.rotation, degrees); };
    return start(duration, towards(degrees, read, [&object = target_](Vec3 now) { object.rotation = now; }));
}

Tween& Tweener::blendRotateBy(Vec3 degrees, Seconds duration) {
    return start(duration, adding(degrees, target_.rotation));
}

Tween& Tweener::scaleTo(Vec3 scale, Seconds duration) {
    return start(duration, towards(scale, target_.scale));
}

Tween& Tweener::blendScaleBy(Vec3 growth, Seconds duration) {
    return start(duration, adding(growth, target_.scale));
}

Tween& Tweener::punchScale(Vec3 amount, Seconds duration, int vibrato, float elasticity) {
    // Fractions are cut off: vibrato 10 over 0.35 s gives 3. Below 2 swings every peak would be 0
    // and nothing would show.
    const int swings = std::max(2, static_cast<int>(static_cast<float>(vibrato) * duration.count()));
    // `shown` is shared by the copies of this function, so the undo step knows how much the
    // running step has put on the swell.
    const auto show = [&object = target_, full = amount * target_.punchGain, shown = std::make_shared<float>()](
                          float share) { object.swell += full * (share - std::exchange(*shown, share)); };
    Tween& added = start(duration, [=](float progress) {
        // Clamped because a caller may still choose another ease, and some curves overshoot.
        show(punchShare(std::clamp(progress, 0.f, 1.f), swings, std::clamp(elasticity, 0.f, 1.f)));
    });
    added.undo_ = [show] { show(0); };
    return added.ease(Ease::Linear);
}

Tween& Tweener::fadeTo(float alpha, Seconds duration) {
    return start(duration, towards(alpha, target_.alpha));
}

Tween& Tweener::fadeGraphicTo(float alpha, Seconds duration) {
    return start(duration, towards(alpha, colorOf(target_).a));
}

Tween& Tweener::colorTo(Color color, Seconds duration) {
    return start(duration, towards(color, colorOf(target_)));
}

Tween& Tweener::blendColorTo(Color color, Seconds duration) {
    // The difference is fixed at the call, not at the first step.
    return start(duration, adding(color - colorOf(target_), colorOf(target_)));
}

void Tweener::kill() {
    engine().tweens().kill(target_);
}

Tweener tween(Object& target) {
    return {target, target};
}

Tween& Tweens::add() {
    // Held by pointer, so the returned reference stays good when the list grows.
    return *running_.emplace_back(std::make_unique<Tween>());
}

void Tweens::kill(const Object& target) {
    for (const auto& each : running_) {
        // The flag is set before the undo, so a tween is undone at most once, and one that has
        // completed is not undone at all.
        if (each->target_.get() == &target && !std::exchange(each->over_, true) && each->undo_) each->undo_();
    }
}

// Tweens that a completion starts take their first step in the next frame.
void Tweens::advance(float seconds) {
    // The count is taken beforehand, which leaves out tweens added during the loop.
    for (std::size_t i = 0, count = running_.size(); i < count; ++i) {
        Tween& each = *running_[i];
        // A tween whose target is gone ends without a last step, an undo or a completion.
        each.over_ = each.over_ || !each.target_;
        each.elapsed_ += seconds;
        if (each.over_ || each.elapsed_ < 0) continue;
        // The margin absorbs the error of summing frame times. A duration of 0 completes here, so
        // the division below never meets it.
        const bool complete = each.elapsed_ + rounding >= each.duration_;
        // Marked before the last step and the completion, so a kill from within either does not
        // undo a finished tween.
        each.over_ = complete;
        each.apply_(complete ? 1 : eased(each.ease_, each.elapsed_ / each.duration_));
        if (complete && each.completion_ && each.starter_) each.completion_();
    }
    std::erase_if(running_, [](const auto& each) { return each->over_; });
}

}  // namespace vellorin
