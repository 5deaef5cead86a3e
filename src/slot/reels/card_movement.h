// A symbol on a reel. It falls to the bottom, jumps back to the top and there takes the scripted symbol of its own
// cell. Its place follows from how far the whole reel has turned, so the symbols of a reel keep their spacing at any
// speed and any frame time.
#pragma once

#include "slot/reels/card.h"

namespace vellorin {

class CardMovement : public Card {
public:
    float refeUp = 0, refeDown = 0;  // the heights in the reel at which it comes in and goes out
    int posicion = 0;                // its row
    int hilera = 0;                  // its reel, from 0
    bool sale = false;               // it rests in the window, so its symbol is its cell's result

    void awake() override { restHeight_ = object().position.y; }

    float lapLength() const { return refeUp - refeDown; }
    // Stands where it is when the reel has turned this far from rest.
    void fallTo(float travelled);
    // Stands this far below its rest, with no lap behind it.
    void settleAt(float depth);
    // The reel has stopped: the sounds and the punch of a landing.
    void land();

private:
    void VuelveAEmpezar() { ChangeIACard(posicion, hilera); }  // "starts again": the jump to the top

    float restHeight_ = 0;
    int wraps_ = 0;
};

// A visible symbol's neighbours in its reel; empty at the edges.
class CardExtraData : public Behaviour {
public:
    Ref<CardMovement> UpCard, DownCard;
};

}  // namespace vellorin
