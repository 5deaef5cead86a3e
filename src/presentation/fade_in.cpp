/*
 * Starts a fade as a tween on each enabling, with no work per frame.
 */
#include "presentation/fade_in.h"

#include "platform/graphics.h"

namespace vellorin {

void FadeIn::onEnable() {
    if (!fadeOut) object().alpha = 0;
    tween().fadeTo(fadeOut ? 0 : 1, duration).onComplete([this] {
        finishEvent.raise();
        if (fadeOut) object().alpha = 1;
    });
    // The tween runs on without the behaviour, and the next enabling can call onEnable again.
    if (fadeOut) disable();
}

void FadeInSprite::onEnable() {
    Ref(object().get<Image>())->color = color;
    tween().fadeGraphicTo(1, duration);
}

}  // namespace vellorin
