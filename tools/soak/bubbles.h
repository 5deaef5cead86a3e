// The ledger's check on the bubble bonus. Each MAX chest of the upper stages that the player is seen to collect lights
// the next star of the path, and a star that fills its bubble puts the bubble's stars out and raises the top prize.
// Both are owed from the frame that credits the chest, through any restart: in every frame the store must hold what
// the collects seen so far have built, by the path and the raises as the rules give them, no more and no less.
#pragma once

#include "soak/books.h"

namespace vellorin::soak {

class BubbleAudit {
public:
    explicit BubbleAudit(Books& books) : books_(books) {}

    // To be called after every frame with what the holdings gained in it. Answers whether a MAX chest that lights a
    // star was credited in it. Throws Fault.
    bool audit(const Goods& gained);

private:
    Books& books_;
    bool starChestShowed_ = false;  // at the end of the frame before
};

// The bubble bonus of a profile whose MAX chests have lit this many stars, and the keys that hold it.
Bubbles bubblesAfter(int stars);
void store(const Bubbles& bubbles, PreferenceMap& stored);

}  // namespace vellorin::soak
