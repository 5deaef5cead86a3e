/*
 * Pairs a fade with a slide, and counts entries so that the end of an old exit cannot hide an
 * object that has entered again.
 */
#include "presentation/enter_and_exit_effect.h"

namespace vellorin {

void EnterAndExitEffect::onEnable() {
    ++entries_;
    object().position = restingPlace() + toAnimationPosition;
    object().alpha = 0;
    tween().fadeTo(1, duration);
    tween().moveLocalTo(restingPlace(), duration).ease(Ease::OutBack).onComplete([this] { finishEvent.raise(); });
}

void EnterAndExitEffect::DisableEffect() {
    if (!object().activeInHierarchy()) return;
    tween().fadeTo(0, durationExitFadeOut);
    tween().moveLocalTo(restingPlace(), durationExitTimeMovement).onComplete(hideUnlessReentered());
}

void EnterAndExitEffect::B_FadeOutAndOffGameObject() {
    tween().fadeTo(0, duration / 2).onComplete(hideUnlessReentered());
}

Vec3 EnterAndExitEffect::restingPlace() {
    // Read once, before the first offset is applied; a later reading could catch the object in
    // mid-slide.
    if (!myOriginalPosition) myOriginalPosition = object().position;
    return *myOriginalPosition;
}

Action EnterAndExitEffect::hideUnlessReentered() {
    // An exit begun in entry 1 that ends during entry 2 compares 1 with 2 and hides nothing.
    return [this, entry = entries_] {
        if (entry == entries_) object().hide();
    };
}

}  // namespace vellorin
