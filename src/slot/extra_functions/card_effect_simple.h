// The life, counted in spins, of a piece of scenery that goes out by itself: a lit cell, or a reel's fire.
#pragma once

#include "platform/behaviour.h"

namespace vellorin {

class CardEffectSimple : public Behaviour {
public:
    explicit CardEffectSimple(int spins = 2) : lifeMaximum(spins), life(spins) {}

    const int lifeMaximum;
    EventList usedUp;  // it has made a wild, and gone out for it

    int Life() const { return life; }
    void RestLife() { --life; }
    void ResetLife() { life = lifeMaximum; }
    // Shown with this life, or put out for a negative one, as a stored scenery had it.
    void standWith(int stored);

    // A spin starts: if it is shown it loses a life, or goes out when it has none left.
    void age();
    void useUp();

private:
    void putOut();

    int life;
};

class Fire : public CardEffectSimple {
public:
    Fire() : CardEffectSimple(5) {}
};

}  // namespace vellorin
