// The ledger's check on a challenge that has been paid for: from the frame that shows its fee taken until its result
// has shown, it is owed. No paid spin outside it and no way into a machine from the lobby may come first, and a restart
// brings it back as the player last saw it: the introduction, the same coins on its money bar, a clock that shows no
// more time than it had and little less, the sign of its last spin, or its result.
//
// The clock runs while the reels of a paid spin turn. The ledger notes how many frames the reels of a spin left alone
// turn, and leaves a spin that the turbo may have made fast unjudged. A touch makes reels fall at 25 units a second in
// place of 16, so those of a spin first touched after h frames turn for h frames more than 16/25 of what a spin left
// alone has left then, and reels touched as they stand (the touch area shows also when a spin is refused) fall fast
// from the start of the next. A paid spin of the challenge cut short while its reels turned must end, after the
// restart, on the clock that it would have ended on played through: what it showed at the stake less those frames;
// and if they would have turned it to 0:00, as the last spin.
#pragma once

#include <optional>
#include <string>

#include "platform/behaviour.h"
#include "playtest/driver.h"
#include "soak/books.h"

namespace vellorin {
class ChallengeGame;
}

namespace vellorin::soak {

class ChallengeAudit : private Tracked {
public:
    explicit ChallengeAudit(Books& books) : books_(books) {}

    // To be called after every frame. Throws Fault.
    void audit(Driver& game, const Goods& gained);
    // A paid spin begins: what it has done wrong, if anything, as it cannot throw in the middle of a frame.
    std::optional<std::string> paidSpin(int multiplier);
    // A spin has ended. A paid spin of the challenge is owed until then, through any restart, at this bet.
    void spinEnded();
    int spinOwed() const { return books_.challenge ? books_.challenge->spinMultiplier : storedSpin_; }
    // A ledger that begins on a stored profile takes a challenge's spin that it holds in play as owed.
    void takeStoredSpin(int multiplier) { storedSpin_ = multiplier; }
    // The result of a lost challenge took the fee of another.
    void rematchPaid();

private:
    void auditLobby(Driver& game, const Goods& gained);
    void compare(const ChallengeSeen& before, const ChallengeSeen& now) const;
    void watchReels();
    void followSpin(const ChallengeGame& panel, bool turning);
    void judgeSpinBroughtBack(const ChallengeSeen& spin) const;
    // Those in which the reels of this spin turn, as far as the ledger knows them; 0 if it does not.
    int reelFramesOf(const ChallengeSeen& spin) const;
    // Those in which the reels of a spin cut short would still have turned, at most.
    int framesLeftToTurn(const ChallengeSeen& spin) const;
    static ChallengeSeen read(const ChallengeGame& panel);

    Books& books_;
    Ref<Object> accept_;
    bool accepted_ = false;    // in this frame
    int framesSeen_ = 0;       // of the challenge's panel, since it came
    bool checked_ = false;     // what came back after the restart
    bool resultSeen_ = false;  // in this run
    int storedSpin_ = 0;
    bool spinOfThisRun_ = false;    // the challenge's spin owed began in this run
    bool reelsTurned_ = false;      // in the frame before
    Ref<Object> hurry_;             // the touch area over the reels of the machine on show
    bool staked_ = false;           // a paid spin of the challenge began in this frame
    bool turboLit_ = false;         // at the end of the frame before
    bool touchedStanding_ = false;  // the reels, since the last paid spin began
};

// The challenge's panel in the machine on show, if any.
ChallengeGame* challengePanel();

}  // namespace vellorin::soak
