// The player's stock of the three power-ups. Buying one refills its stock; it does not add to what is left.
#pragma once

#include "platform/behaviour.h"
#include "profile/keys.h"

namespace vellorin {

enum class PowerUps {
    None,
    IntercambiarSimbolos,  // swaps two symbols
    PonerUnWild,           // puts one wild
    MoverColumna,          // makes a whole reel wild
};

class Inventario : public Behaviour {
public:
    static inline Ref<Inventario> myItems;

    int IntercambiarSimbolos() const { return keys::swaps.get(); }
    void SetIntercambiarSimbolos(int count) { keys::swaps.set(count); }
    int PonerUnWild() const { return keys::wilds.get(); }
    void SetPonerUnWild(int count) { keys::wilds.set(count); }
    int MoverColumna() const { return keys::wildReels.get(); }
    void SetMoverColumna(int count) { keys::wildReels.set(count); }

    // Refills the stock.
    void AgregarItems(PowerUps powerUps);
    void SpendPowerUp(PowerUps powerUp);
    int GetCount(PowerUps powerUp) const;

    void awake() override { myItems = this; }
};

}  // namespace vellorin
