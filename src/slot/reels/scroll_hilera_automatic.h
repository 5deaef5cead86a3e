// One reel ("hilera"). It turns its symbols as one strip for a number of laps, runs a little past their rest, notes
// what the window shows and eases back. While it is hidden it stands still, and goes on when it is shown again.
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
    EventList stopped;

    void awake() override { noteSymbols(); }
    void update() override;

    void ActiveRow();
    bool turning() const { return turning_; }

    void TurboOn() { cantidadDeVueltas = 0; }
    void TurboOff() { cantidadDeVueltas = id; }
    // Faster until the reel next stops.
    void AddForce(bool withTurbo) { force = withTurbo ? turboForce : hurriedForce; }
    void PutOriginalVelocity() { force = normalForce; }

private:
    // World units a second.
    static constexpr float normalForce = 16, hurriedForce = 25, turboForce = 35;

    void stop();
    void settleAt(float depth);
    void noteSymbols();

    float force = normalForce;
    float travelled_ = 0;  // from rest
    float stopsAt_ = 0;
    bool turning_ = false;
};

}  // namespace vellorin
