/*
 * Turns presses and drags into button taps and list scrolling. Drags set a list's glide speed,
 * which `update` spends frame by frame, and the content is moved through `scrollTo`, which keeps
 * the offset in range.
 */
#include "platform/touch.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/engine.h"

namespace vellorin {

Button& Button::alsoOnBack() {
    answersBack = true;
    return *this;
}

void Button::setInteractable(bool interactable) {
    interactable_ = interactable;
    if (greysWhenOff) object().grey = !interactable;
}

void Button::onPress() {
    if (!interactable_) return;
    // Remembered, so that the release gives back just this much even if the scale has changed
    // since.
    sunk_ = pressDepth * object().scale.y;
    object().swell += Vec3::all(-sunk_);
    if (firesOnPress) click();
}

void Button::onRelease(bool completed) {
    object().swell += Vec3::all(std::exchange(sunk_, 0.f));
    if (completed && interactable_ && !firesOnPress) click();
}

void ScrollList::scrollTo(float offset) {
    const Vec2 window = object().size;
    const float spare =
        horizontal ? content->size.x * content->scale.x - window.x : content->size.y * content->scale.y - window.y;
    // Content 1000 long in a window of 400 scrolls from 0 to 600; shorter content stays at 0.
    offset_ = std::clamp(offset, 0.f, std::max(spare, 0.f));
    if (horizontal) {
        content->position.x = object().rect().min.x - offset_;
    } else {
        content->position.y = object().rect().max.y + offset_;
    }
}

float ScrollList::offsetShowing(const Object& item) const {
    // Taking off the content's position makes the result independent of the present scrolling: an
    // item 500 below the top, in a window 400 high, gives 300.
    const Vec2 inContent = object().worldTransform().inverse()(item.worldPosition().xy()) - content->position.xy();
    return horizontal ? inContent.x - object().size.x / 2 : -inContent.y - object().size.y / 2;
}

void ScrollList::reveal(const Object& item) {
    glide_ = 0;
    scrollTo(offsetShowing(item));
}

void ScrollList::drag(Vec2 movement) {
    const float step = horizontal ? -movement.x : movement.y;
    scrollTo(offset_ + step);
    // The first movement of a frame drops the old glide, later ones add up: 6 and 4 in 0.02 s give
    // 500 a second.
    if (!std::exchange(dragged_, true)) glide_ = 0;
    glide_ += step / std::max(frameTime(), 0.001f);  // a mouse reports many movements in one frame
}

// Also keeps the content in bounds when its length changes.
void ScrollList::update() {
    constexpr float friction = 6;
    // The exchange stands first so that it clears the flag in every frame.
    const bool glides = !std::exchange(dragged_, false) && !engine().input().pointerIsDown();
    scrollTo(offset_ + (glides ? glide_ * frameTime() : 0));
    glide_ = std::abs(glide_) < 10 ? 0 : glide_ * std::exp(-friction * frameTime());
}

ScrollList* listAround(const Object& item) {
    for (const Object* object = &item; object; object = object->parent()) {
        if (auto* list = dynamic_cast<ScrollList*>(object->touchable())) return list;
    }
    return nullptr;
}

void InputGate::awake() {
    engine().input().setGate(*this);
}

}  // namespace vellorin
