// Keeps books on the player's behalf, frame by frame, from what a player sees: the stakes, the symbols on the reels,
// the prizes that a bonus game reveals and the purchases confirmed on the store's sheet. It reads the paylines with
// code of its own, so the game is never taken at its word for those. Other prizes are booked as the game pays them.
#pragma once

#include <stdexcept>
#include <vector>

#include "playtest/driver.h"
#include "profile/slot.h"

namespace vellorin::soak {

// Something that must never happen to a player has happened.
struct Fault : std::runtime_error {
    using runtime_error::runtime_error;
};

// What a player holds, or a change in it.
struct Goods {
    long long coins = 0, diamonds = 0, stars = 0, boosters = 0, vipDays = 0, cardLevels = 0;

    friend bool operator==(const Goods&, const Goods&) = default;
};

// These outlast a run of the game.
struct Books {
    bool audited = true;        // off for a profile that has been tampered with; then only spins are counted
    std::optional<Goods> held;  // empty until the first frame of all
    std::vector<Goods> bought;  // and not delivered yet
    int paidSpins = 0, freeSpins = 0, purchases = 0;
};

class Ledger : private Tracked {
public:
    Ledger(Driver& game, Books& books) : game_(game), books_(books) {}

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
    Ref<Tracked> machine_;
    Ref<Object> sheet_;
    bool started_ = false, chestShowed_ = false;
    BoughtLines lines_{};
    int multiplier_ = 0;
    long long spinWon_ = 0;   // by the lines of the grid on show
    long long coinsDue_ = 0;  // in this frame
};

}  // namespace vellorin::soak
