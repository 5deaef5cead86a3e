/*
 * Finds a power-up's stored count through one lookup that refilling, spending and counting share.
 * No count is kept in the object, so each call works on the store.
 */
#include "profile/inventario.h"

#include "profile/user_data.h"

namespace vellorin {

namespace {

constexpr int refillSize = 3;

const StoredInt* stockOf(PowerUps powerUp) {
    switch (powerUp) {
        case PowerUps::IntercambiarSimbolos:
            return &keys::swaps;
        case PowerUps::PonerUnWild:
            return &keys::wilds;
        case PowerUps::MoverColumna:
            return &keys::wildReels;
        // `None` has no stock: refilling and spending then do nothing, and the count is 0.
        default:
            return nullptr;
    }
}

}  // namespace

void Inventario::AgregarItems(PowerUps powerUps) {
    if (const auto* stock = stockOf(powerUps)) {
        // Only the wild's refill size comes from the profile.
        stock->set(powerUps == PowerUps::PonerUnWild ? profile().PowerUp1Maximum() : refillSize);
    }
}

void Inventario::SpendPowerUp(PowerUps powerUp) {
    if (const auto* stock = stockOf(powerUp)) stock->add(-1);
}

int Inventario::GetCount(PowerUps powerUp) const {
    if (const auto* stock = stockOf(powerUp)) return stock->get();
    logLine("no existe este power up");
    return 0;
}

}  // namespace vellorin
