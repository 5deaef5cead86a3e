/*
 * Starts all its symbols together and hears of each landing through symbolStopped, which notes the
 * symbol and, at the last one, restores the speed and raises the reel's event. Symbols outside the
 * window count for the stop but leave no result.
 */
#include "slot/reels/scroll_hilera_automatic.h"

#include <algorithm>

namespace vellorin {

void ScrollHileraAutomatic::awake() {
    for (const auto& card : movimientoDeLasCartas) {
        // Noted before any spin too, so that the grid can be read from the resting reels.
        noteSymbol(*card);
        card->CardMovementFinished.subscribe(*this, &ScrollHileraAutomatic::symbolStopped);
    }
}

void ScrollHileraAutomatic::ActiveRow() {
    BarajaGanadoraEnHilera = {};
    for (const auto& card : movimientoDeLasCartas) card->ActiveCardMovement(cantidadDeVueltas);
}

bool ScrollHileraAutomatic::turning() const {
    return std::ranges::any_of(movimientoDeLasCartas, [](const auto& card) { return card->enabled(); });
}

float ScrollHileraAutomatic::secondsToStop() const {
    float left = 0;
    for (const auto& card : movimientoDeLasCartas) left = std::max(left, card->secondsToStop());
    return left;
}

void ScrollHileraAutomatic::AddForce(bool withTurbo) {
    for (const auto& card : movimientoDeLasCartas) card->AddVelocity(withTurbo);
}

void ScrollHileraAutomatic::PutOriginalVelocity() {
    for (const auto& card : movimientoDeLasCartas) card->PutOriginalVelocity();
}

void ScrollHileraAutomatic::noteSymbol(const CardMovement& card) {
    if (card.sale) BarajaGanadoraEnHilera.at(static_cast<std::size_t>(card.posicion)) = card.myCard->ID;
}

// They all stop in one frame, so none may be slowed before the last has.
void ScrollHileraAutomatic::symbolStopped(const CardMovement& card) {
    // Noted before the check, so that the row of the last symbol is filled when the event is
    // raised.
    noteSymbol(card);
    if (turning()) return;
    PutOriginalVelocity();
    SrollAllHilerasFinished.raise();
}

}  // namespace vellorin
