/*
 * Turns time into a fill or a colour, frame by frame or through tweens. The endless effects read
 * game time and keep no phase of their own, while the stepping one saves up frame time. The pulse
 * on request is two blended tweens, the second started when the first completes.
 */
#include "presentation/color_effects.h"

#include <algorithm>
#include <cmath>

#include "platform/engine.h"

namespace vellorin {

namespace {

constexpr std::size_t stepThatShowsNext = 5;

// Rises from 0 to 1 and falls back, every 2.
float triangleWave(double t) {
    // The remainder lies in -1 to 1: at t = 1.5 it is -0.5, so the wave gives 0.5.
    return static_cast<float>(std::abs(std::remainder(t, 2.0)));
}

}  // namespace

void EffectImageSimple::start() {
    image = object().get<Image>();
    image->fillAmount = 1;
}

void EffectImageSimple::update() {
    if (!onlyUp) {
        image->fillAmount = triangleWave(gameTime() * velocity);
        return;
    }
    // The clamp lands on exactly 0, which the test below needs.
    image->fillAmount = std::max(0.f, image->fillAmount - frameTime() * velocity);
    if (image->fillAmount == 0) object().hide();
}

void EffectImageSimple::onDisable() {
    if (image) image->fillAmount = 1;
}

void EffectText::update() {
    text->color = mix(startColor, lerpedColor, triangleWave(gameTime()));
}

void ChangeColorText::ChangeColor() {
    tween().blendColorTo(lerpedColor, 1s).onComplete([this] { ReturnOriginalColor(); });
}

void ChangeColorText::ReturnOriginalColor() {
    tween().blendColorTo(startColor, 1s);
}

void SpriteAlphaIn::update() {
    acumulativeTime += velocity * frameTime();
    if (acumulativeTime < 1) return;
    acumulativeTime = 0;
    // The index moves on first, so 5 below means that endColor[4] was just set.
    if (currentColor < endColor.size()) Ref(object().get<Image>())->color = endColor[currentColor++];
    if (currentColor == stepThatShowsNext) next ? next->show() : disable();
    if (currentColor < endColor.size()) return;
    currentColor = 0;
    object().hide();
}

}  // namespace vellorin
