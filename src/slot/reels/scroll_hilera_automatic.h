// One reel ("hilera"). It sets its symbols falling together and notes what the window shows when they have stopped.
// While it is hidden it stands still, and goes on when it is shown again.
#pragma once

#include <array>
#include <vector>

#include "results/grid.h"
#include "slot/reels/card_movement.h"

namespace vellorin {

class ScrollHileraAutomatic : public Behaviour {
public:
    int id = 1;                                            // 1 to 5, from the left
    int cantidadDeVueltas = 1;                             // laps before the last one
    std::vector<Ref<CardMovement>> movimientoDeLasCartas;  // its symbols, evenly spaced over one lap
    // The identifiers on which it stopped, by row; empty while it turns.
    std::array<std::string_view, rowCount> BarajaGanadoraEnHilera;
    EventList SrollAllHilerasFinished;  // all its symbols have stopped

    void awake() override;

    void ActiveRow();
    bool turning() const;
    // How long it will still turn at its present speed; 0 once it has stopped.
    float secondsToStop() const;

    void TurboOn() { cantidadDeVueltas = 0; }
    void TurboOff() { cantidadDeVueltas = id; }
    void AddForce(bool withTurbo);
    void PutOriginalVelocity();

private:
    void noteSymbol(const CardMovement& card);
    void symbolStopped(const CardMovement& card);
};

}  // namespace vellorin
