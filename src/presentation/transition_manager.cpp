/*
 * Records the resting place once, moves the object one slide length away and makes it transparent,
 * then tweens it back or out. An empty `m_OriginalPos` means this has not happened yet, and both
 * `start` and the entry check it.
 */
#include "presentation/transition_manager.h"

namespace vellorin {

namespace {

constexpr Seconds fadeTime = 0.3s;
constexpr Seconds entryTime = 1s;
constexpr Seconds exitTime = 0.5s;

}  // namespace

void TransitionManager::start() {
    // An entry may run before the first frame. Putting away again would then record a displaced
    // position as the resting place, and the hide would cut the entry short.
    if (m_OriginalPos) return;
    putAway();
    if (empezarApagado) object().hide();
}

void TransitionManager::ActiveTransitionIn() {
    if (!m_OriginalPos) putAway();
    leaving_ = false;
    fadeTo(1);
    tween().moveTo(*m_OriginalPos, entryTime).ease(Ease::OutBack);
    object().show();
}

void TransitionManager::ActiveTransitionOut() {
    leaving_ = true;
    fadeTo(0);
    const Vec3 away = object().worldPosition() + PosicionAMover() * (seVaPorDondevino ? -1.f : 1.f);
    tween().moveTo(away, exitTime).ease(Ease::InBack).onComplete([this] {
        // An entry begun meanwhile clears `leaving_`, so a late completion does not hide the
        // returning object.
        if (leaving_) object().hide();
    });
}

Vec3 TransitionManager::PosicionAMover() const {
    switch (currentTransition) {
        case transition::InUp:
            return {0, -alejamiento};
        case transition::InDown:
            return {0, alejamiento};
        case transition::InLeft:
            return {alejamiento, 0};
        case transition::InRight:
            return {-alejamiento, 0};
    }
    return {};
}

void TransitionManager::putAway() {
    m_OriginalPos = object().worldPosition();
    // With `InUp` and 100, the entry moves by -100, so the object waits 100 above its resting
    // place.
    object().setWorldPosition(*m_OriginalPos - PosicionAMover());
    if (WhatIsThis == whatIsThis::Canvas) object().alpha = 0;
    for (Graphic* graphic : listed()) graphic->color.a = 0;
}

std::vector<Graphic*> TransitionManager::listed() const {
    std::vector<Graphic*> graphics;
    if (WhatIsThis != whatIsThis::Sprites) return graphics;
    for (const auto& sprite : Sprites) graphics.push_back(&*sprite);
    for (const auto& text : TextsPro) graphics.push_back(&*text);
    return graphics;
}

void TransitionManager::fadeTo(float alpha) {
    if (WhatIsThis == whatIsThis::Canvas) tween().fadeTo(alpha, fadeTime);
    for (const Graphic* graphic : listed()) tween(graphic->object()).fadeGraphicTo(alpha, fadeTime);
}

}  // namespace vellorin
