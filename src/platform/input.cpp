/*
 * Hands queued input to the controls and finds what lies under a point. A press picks the
 * touchable to hold and the scrolling list around it; later moves and the release act on those
 * two. Once the pointer has travelled far enough, the list takes over and the held control is let
 * go without a tap. Hit tests follow the drawing order backwards, so what is seen on top answers
 * first.
 */
#include "platform/input.h"

#include <algorithm>
#include <ranges>
#include <utility>

namespace vellorin {
namespace {

constexpr float dragThreshold = 14;
constexpr float wheelStep = 70;

// The topmost enabled touchable of a branch that `accepts`; `enters` says whether to look below an object.
template <class Accepts, class Enters>
Touchable* topmost(const Object& object, Accepts accepts, Enters enters) {
    if (!object.activeInHierarchy() || object.doomed()) return nullptr;
    if (enters(object)) {
        // Children are drawn over their parent and later ones over earlier ones, so they are asked
        // in reverse and before the object's own touchable.
        for (const auto& child : object.children() | std::views::reverse) {
            if (Touchable* found = topmost(*child, accepts, enters)) return found;
        }
    }
    Touchable* own = object.touchable();
    return own && own->enabled() && accepts(*own) ? own : nullptr;
}

bool covers(const Object& object, Vec2 point) {
    const Transform toWorld = object.worldTransform();
    const Rect bounds = toWorld.bounds(object.rect());
    // An object scaled to nothing has a zero inverse, which would put every point at its origin
    // and so count as a hit.
    if (bounds.size().x <= 0 || bounds.size().y <= 0) return false;
    // The box alone would accept the empty corners around a turned object, so the point is also
    // tested in the object's own coordinates.
    return bounds.contains(point) && object.rect().contains(toWorld.inverse()(point));
}

ScrollList* scrollableAround(const Touchable* touched) {
    ScrollList* list = touched ? listAround(touched->object()) : nullptr;
    return list && list->scrolls ? list : nullptr;
}

}  // namespace

bool Input::keyWentDown(char key) const {
    return std::ranges::find(keys_, key) != keys_.end();
}

Touchable* Input::hitTest(Vec2 point) const {
    return topmost(
        paused() ? services_ : world_, [point](const Touchable& area) { return covers(area.object(), point); },
        [point](const Object& object) { return !object.clips || covers(object, point); });
}

std::optional<Vec2> Input::reach(const Touchable& target) const {
    const Transform toWorld = target.object().worldTransform();
    const Rect area = target.object().rect();
    const Rect screen{screenSize * -0.5f, screenSize * 0.5f};
    // The middle comes first, then points 0.4 of the size away, so a partly covered control can
    // still be found by a free side.
    for (const float y : {0.f, 0.4f, -0.4f}) {
        for (const float x : {0.f, 0.4f, -0.4f}) {
            const Vec2 point = toWorld(area.centre() + Vec2{area.size().x * x, area.size().y * y});
            if (screen.contains(point) && hitTest(point) == &target) return point;
        }
    }
    return std::nullopt;
}

// A frame takes at most one press, release or key, so that each finds the game settled after the one before.
void Input::dispatch() {
    wentDown_ = wentUp_ = false;
    keys_.clear();
    // Moves and wheel turns ahead of a press, release or key share its frame; a press and release
    // queued together take two.
    while (!queue_.empty() && !wentDown_ && !wentUp_ && keys_.empty()) {
        const InputEvent event = queue_.front();
        queue_.pop_front();
        if (event.kind == InputEvent::Kind::key) {
            keys_.push_back(event.key);
            if (event.key == backKey) back();
            continue;
        }
        // The old position is kept, because a drag needs the distance since the last event.
        const Vec2 from = std::exchange(pointer_, event.at);
        if (event.kind == InputEvent::Kind::press) press();
        if (event.kind == InputEvent::Kind::move) move(from);
        if (event.kind == InputEvent::Kind::release) release();
        if (event.kind == InputEvent::Kind::wheel) turnWheel(event.wheel);
    }
}

void Input::press() {
    // A second press without a release between them lets the earlier control go untapped.
    if (held_) held_->onRelease(false);
    isDown_ = wentDown_ = true;
    dragging_ = false;
    pressedAt_ = pointer_;
    held_ = hitTest(pointer_);
    list_ = scrollableAround(held_.get());
    if (list_) list_->onPress();
    if (held_) held_->onPress();
}

void Input::move(Vec2 from) {
    if (!list_) return;
    if (!dragging_) {
        if (length(pointer_ - pressedAt_) < dragThreshold) return;
        dragging_ = true;
        // The list catches up with the travel held back so far: moves to 10 and then 16 drag it by
        // 16, not 6.
        from = pressedAt_;
        if (const auto held = std::exchange(held_, nullptr)) held->onRelease(false);
    }
    list_->drag(pointer_ - from);
}

void Input::release() {
    isDown_ = false;
    wentUp_ = true;
    list_ = nullptr;
    // Already empty after a drag, so a drag never ends in a tap.
    const auto held = std::exchange(held_, nullptr);
    if (!held) return;
    // A held button shrinks; it is judged at its own size, or a touch on its very edge would miss.
    Object& object = held->object();
    const Vec3 swell = std::exchange(object.swell, Vec3{});
    const bool completed = hitTest(pointer_) == held.get() && length(pointer_ - pressedAt_) <= longestTap;
    // Put back before the control hears of the release, so it finds its swell as it left it.
    object.swell = swell;
    held->onRelease(completed);
}

void Input::turnWheel(float notches) const {
    // One notch away from the player lowers the offset by 70.
    if (ScrollList* list = scrollableAround(hitTest(pointer_))) list->scrollTo(list->offset() - notches * wheelStep);
}

void Input::back() const {
    const auto answers = [this](const Touchable& area) {
        const auto* button = dynamic_cast<const Button*>(&area);
        // The button must be reachable by touch, so one that lies wholly under something else does
        // not answer and the search goes on.
        return button && button->answersBack && button->interactable() && reach(*button);
    };
    if (Touchable* found = topmost(world_, answers, [](const Object&) { return true; })) {
        // The cast holds because only buttons are accepted above.
        static_cast<Button*>(found)->click();
    }
}

}  // namespace vellorin
