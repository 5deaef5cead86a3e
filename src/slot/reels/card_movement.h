// A symbol on a reel, enabled while it falls. At the bottom it jumps back to the top and there takes the scripted
// symbol of its own cell; after its last lap it runs a little past its rest and eases back. Its place follows from the
// whole distance that it has travelled, so the symbols of a reel keep their spacing at any speed and any frame time.
#pragma once

#include "slot/reels/card.h"

namespace vellorin {

class CardMovement : public Card {
public:
    float refeUp = 0, refeDown = 0;  // the heights in the reel at which it comes in and goes out
    int posicion = 0;                // its row
    int hilera = 0;                  // its reel, from 0
    bool sale = false;               // it rests in the window, so its symbol is its cell's result
    Event<const CardMovement&> CardMovementFinished;

    void awake() override;
    void update() override;

    // Falls for this many laps ("vueltas"), and one more.
    void ActiveCardMovement(int cuantasVueltas);
    // Faster until it next stops.
    void AddVelocity(bool withTurbo) { force = withTurbo ? turboForce : hurriedForce; }
    void PutOriginalVelocity() { force = forceOriginal; }
    // How long it will still fall at its present speed; 0 once it has stopped.
    float secondsToStop() const;

private:
    // World units a second.
    static constexpr float forceOriginal = 16, hurriedForce = 25, turboForce = 35;

    float lapLength() const { return refeUp - refeDown; }
    void moveTo(float travelled);
    void VuelveAEmpezar();  // "starts again": the jump to the top
    void land();
    void ResetValues();

    float force = forceOriginal;
    float restHeight_ = 0;
    float travelled_ = 0, stopsAt_ = 0;  // from rest
    int wraps_ = 0;
};

// A visible symbol's neighbours in its reel; empty at the edges.
class CardExtraData : public Behaviour {
public:
    Ref<CardMovement> UpCard, DownCard;
};

}  // namespace vellorin
