// The ledger's check on prizes whose size is the game's to draw: chests, goals, salaries, videos and challenges. Each
// is a stored claim that must be settled in the very frame that pays it, or a kill in between would lose the prize or
// pay it twice; and there must be one spin chest for each bar that was filled.
#pragma once

#include "soak/books.h"

namespace vellorin::soak {

class ClaimAudit {
public:
    explicit ClaimAudit(Books& books);

    // To be called after every frame. Throws Fault.
    void audit(const Goods& gained);

private:
    void auditClaims(const Goods& gained);
    void auditSpinChests(const Goods& gained);

    Books& books_;
    PreferenceMap stored_;  // after the frame before
    int spinPoints_;
    bool spinChestShowed_ = false, bonusWasDue_ = false;
};

}  // namespace vellorin::soak
