// Keeps books on the player's behalf, frame by frame, from what a player sees: the stakes, the symbols on the reels,
// the prizes that a bonus game reveals and the purchases confirmed on the store's sheet. It reads the paylines with
// code of its own, so the game is never taken at its word for those. For other prizes, see ClaimAudit.
#pragma once

#include "playtest/driver.h"
#include "profile/slot.h"
#include "soak/claims.h"

namespace vellorin::soak {

class Ledger : private Tracked {
public:
    Ledger(Driver& game, Books& books) : game_(game), books_(books), claims_(books) {}

    // To be called after every frame. Throws Fault.
    void audit();

private:
    void watchMachine();
    void watchPurchaseSheet();
    void bookSpin();
    void bookLineWins();
    void auditMachine(long long coinsGained);
    void auditLobby(const Goods& gained, bool chestOpened);

    Driver& game_;
    Books& books_;
    ClaimAudit claims_;
    Ref<Tracked> machine_;
    Ref<Object> sheet_;
    bool started_ = false, chestShowed_ = false;
    BoughtLines lines_{};
    int multiplier_ = 0;
    long long spinWon_ = 0;   // by the lines of the grid on show
    long long coinsDue_ = 0;  // in this frame
};

}  // namespace vellorin::soak
