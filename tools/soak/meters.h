// The ledger's check on the counts that lead to a prize: each machine's double-bonus meter and lines bar, the stock of
// the three power-ups, and the turn of the lobby's rate prompt. Each may move only by a step that the player was shown:
// a bonus game played, a line bought, a power-up used or bought, a reminder given. A meter that empties must leave its
// prize recorded in the same frame, or a kill in between would lose both. A power-up taken from its stock before the
// grid that it changed has been evaluated is owed that evaluation, whose win is stored with it: a restart before it
// has lost the win.
#pragma once

#include "playtest/driver.h"
#include "soak/books.h"

namespace vellorin::soak {

// What the game sent out in one frame.
struct Heard {
    std::vector<std::string> sounds, analytics;

    long long sent(std::string_view event) const { return std::ranges::count(analytics, event); }
};

class MeterAudit {
public:
    MeterAudit();

    // To be called after every frame, also for a profile that is not audited. Throws Fault.
    static void auditAlways();
    // `delivered`: a purchase arrived in this frame; `evaluated`: the grid on show was evaluated in this frame. Throws
    // Fault.
    void audit(Driver& game, const Goods& gained, Books& books, bool delivered, bool evaluated, const Heard& heard);

private:
    void auditDoubleBonus(bool recorded, const Goods& shown);
    void auditLinesBars();
    void auditPowerUps(bool delivered, bool refilled, bool evaluated, std::string& charged);
    void auditRatePrompt(Driver& game);

    PreferenceMap stored_;                 // after the frame before
    std::array<long long, 3> usesOwed_{};  // power-ups used and not taken from the stock yet
    long long ratePromptWaited_ = -1;      // frames of the lobby since its turn was taken; -1: none is due
    long long frame_ = 0;
};

}  // namespace vellorin::soak
