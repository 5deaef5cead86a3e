#include "slot/reels/scroll_hilera_automatic.h"

#include <algorithm>

#include "platform/engine.h"

namespace vellorin {
namespace {

constexpr float overshoot = worldUnit;
constexpr Seconds settleTime = 0.3s;

}  // namespace

// A reel that is still easing back starts from where it is.
void ScrollHileraAutomatic::ActiveRow() {
    tween().kill();
    BarajaGanadoraEnHilera = {};
    stopsAt_ = static_cast<float>(cantidadDeVueltas + 1) * movimientoDeLasCartas.front()->lapLength() + overshoot;
    turning_ = true;
}

void ScrollHileraAutomatic::update() {
    if (!turning_) return;
    travelled_ = std::min(travelled_ + force * worldUnit * frameTime(), stopsAt_);
    for (const auto& card : movimientoDeLasCartas) card->fallTo(travelled_);
    if (travelled_ >= stopsAt_) stop();
}

void ScrollHileraAutomatic::stop() {
    turning_ = false;
    PutOriginalVelocity();
    settleAt(overshoot);
    tween().custom(settleTime, [this](float share) { settleAt(overshoot * (1 - share)); });
    noteSymbols();
    for (const auto& card : movimientoDeLasCartas) card->land();
    stopped.raise();
}

void ScrollHileraAutomatic::settleAt(float depth) {
    travelled_ = depth;
    for (const auto& card : movimientoDeLasCartas) card->settleAt(depth);
}

void ScrollHileraAutomatic::noteSymbols() {
    for (const auto& card : movimientoDeLasCartas) {
        if (card->sale) BarajaGanadoraEnHilera.at(static_cast<std::size_t>(card->posicion)) = card->myCard->ID;
    }
}

}  // namespace vellorin
