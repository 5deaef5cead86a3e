// The developers' panel: the player's progress and the state of purchasing as they were at its first opening, and a
// grant of all three currencies.
#pragma once

#include "platform/graphics.h"

namespace vellorin {

class DebugPanel : public Behaviour {
public:
    Ref<Label> countChestColected, currentSession, statusIAP;
    Ref<Label> currentTanda;  // the batch of results being played

    void PayCoins();

    void start() override;
};

// A test object that steps one world unit to the right whenever the key 0 goes down. No scene holds one.
class KeyNudgeTest : public Behaviour {
public:
    void start() override;
    void update() override;
};

}  // namespace vellorin
