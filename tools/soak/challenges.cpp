#include "soak/challenges.h"

#include "profile/user_data.h"
#include "progression/challenges/challenge_game.h"
#include "slot/game_data.h"
#include "slot/spin.h"

namespace vellorin::soak {
namespace {

constexpr long long fee = 25000;
// The panel has set itself up, and the bars show where the challenge stands.
constexpr int framesToSettle = 3;
// A restart may lose the time that the game had stored ahead, and the frames before the check.
constexpr int secondsLostAtMost = 2;

long long numberIn(std::string_view text) {
    long long number = 0;
    for (const char digit : text) {
        if (digit >= '0' && digit <= '9') number = number * 10 + (digit - '0');
    }
    return number;
}

std::string nameOf(ChallengeSeen::Stage stage) {
    constexpr std::array names{"its introduction", "its clock running", "its last spin", "won", "lost"};
    return names.at(static_cast<std::size_t>(stage));
}

std::string describe(const ChallengeSeen& seen) {
    return nameOf(seen.stage) + ", " + std::to_string(seen.counted) + " coins on its bar, " +
           std::to_string(seen.secondsLeft) + " s left";
}

}  // namespace

ChallengeGame* challengePanel() {
    return GameData::data ? engine().scene().getInChildren<ChallengeGame>() : nullptr;
}

ChallengeSeen ChallengeAudit::read(const ChallengeGame& panel) {
    using enum ChallengeSeen::Stage;
    ChallengeSeen seen;
    seen.counted = numberIn(panel.barMoney->moneyWon->text);
    const long long goal = numberIn(panel.barMoney->moneyGoal->text);
    const ChallengeTimeBar& clock = *panel.barTime;
    seen.secondsLeft = static_cast<int>(numberIn(clock.minits->text) * 60 + numberIn(clock.seg->text));
    const PopUpFinishChallenge& end = *panel.popFinishChallenge;
    if (end.youWinPopUp->activeSelf()) {
        seen.stage = won;
    } else if (end.youLosePopUp->activeSelf()) {
        seen.stage = lost;
    } else if (seen.counted >= goal && goal > 0) {
        seen.stage = won;
    } else if (end.touchBlocker->activeSelf()) {
        seen.stage = lost;
    } else if (panel.back->activeSelf()) {
        // The count to three has not ended.
        seen.stage = introduction;
    } else if (panel.lastSpin->activeSelf()) {
        seen.stage = lastSpin;
    } else if (panel.barMoney->object().activeSelf()) {
        seen.stage = running;
    }
    return seen;
}

void ChallengeAudit::audit(Driver& game, const Goods& gained) {
    const ChallengeGame* panel = challengePanel();
    if (!panel) {
        framesSeen_ = 0;
        if (!GameData::data) auditLobby(game, gained);
        return;
    }
    // The reels of a spin of this run have turned and all stopped: the game may evaluate it in that very frame.
    const bool turning = GameData::data->spinMachine->reelsTurning();
    if (std::exchange(reelsTurned_, spinOfThisRun_ && turning) && !turning && books_.challenge) {
        books_.challenge->reelsStopped = true;
    }
    if (++framesSeen_ < framesToSettle) return;
    ChallengeSeen now = read(*panel);
    resultSeen_ = resultSeen_ || now.decided();
    if (books_.challenge && !std::exchange(checked_, true)) compare(*books_.challenge, now);
    checked_ = true;
    now.rematch = books_.challenge && books_.challenge->rematch && now.stage == ChallengeSeen::Stage::introduction;
    now.spinMultiplier = books_.challenge ? books_.challenge->spinMultiplier : 0;
    now.reelsStopped = books_.challenge && books_.challenge->reelsStopped;
    books_.challenge = now;
}

void ChallengeAudit::auditLobby(Driver& game, const Goods& gained) {
    if (!accept_) {
        if (Button* button = findBehaviour<Button>("AceptTheChallenge")) {
            accept_ = button->object();
            button->tapped.subscribe(*this, [this] { accepted_ = true; });
        }
    }
    if (std::exchange(accepted_, false) && gained.coins == -fee) {
        books_.challenge = ChallengeSeen{};
        checked_ = true;
        return;
    }
    if (!books_.challenge) return;
    // Its result has shown, and the player has left it.
    if (books_.challenge->decided() && resultSeen_) {
        books_.challenge.reset();
        return;
    }
    if (!game.canTap("ClickEnterInTheGame")) return;
    throw Fault("a challenge paid for, " + describe(*books_.challenge) +
                (books_.challenge->decided() ? ", did not show its result again: the lobby led into machines"
                                             : ", was lost: the lobby led into machines"));
}

std::optional<std::string> ChallengeAudit::paidSpin(int multiplier) {
    if (!books_.challenge) return std::nullopt;
    if (!challengePanel()) {
        if (books_.challenge->decided()) return std::nullopt;
        return "a challenge paid for, " + describe(*books_.challenge) + ", was lost: a paid spin outside it came first";
    }
    const bool cutShort = std::exchange(books_.challenge->spinMultiplier, multiplier) > 0 &&
                          !std::exchange(books_.challenge->reelsStopped, false);
    spinOfThisRun_ = true;
    if (!cutShort) return std::nullopt;
    return "a paid spin of a challenge, " + describe(*books_.challenge) +
           ", cut short while its reels turned lost its stake and its result: another paid spin came first";
}

void ChallengeAudit::spinEnded() {
    if (!books_.challenge || !challengePanel()) return;
    books_.challenge->spinMultiplier = 0;
    books_.challenge->reelsStopped = false;
}

void ChallengeAudit::rematchPaid() {
    books_.challenge = ChallengeSeen{.rematch = true};
    resultSeen_ = false;
    checked_ = true;
}

void ChallengeAudit::compare(const ChallengeSeen& before, const ChallengeSeen& now) const {
    using enum ChallengeSeen::Stage;
    // A clock that had all but run out may have run out with what was stored ahead.
    const bool ranOut = before.stage == running && now.stage == lastSpin && before.secondsLeft <= secondsLostAtMost;
    const bool sameStage = now.stage == before.stage || ranOut;
    const bool sameBar = now.counted == before.counted;
    const bool sameClock =
        before.stage != running || ranOut ||
        (now.secondsLeft <= before.secondsLeft && now.secondsLeft >= before.secondsLeft - secondsLostAtMost);
    if (!sameStage || !sameBar || !sameClock) {
        throw Fault("a challenge left " + describe(before) + " came back " + describe(now));
    }
}

}  // namespace vellorin::soak
