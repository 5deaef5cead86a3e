#include "soak/challenges.h"

#include "profile/user_data.h"
#include "progression/challenges/challenge_game.h"
#include "slot/controls/buton_turbo.h"
#include "slot/game_data.h"
#include "slot/spin.h"

namespace vellorin::soak {
namespace {

constexpr long long fee = 25000;
// The panel has set itself up, and the bars show where the challenge stands.
constexpr int framesToSettle = 3;
// A restart may lose the time that the game had stored ahead, and the frames before the check.
constexpr int secondsLostAtMost = 2;
constexpr int ticksPerSecond = 60;
// A spin brought back ends in the frame after its reels have stopped, and the stake is seen at a frame's end.
constexpr int ticksOfFrameOrder = 3;
// World units a second, of falling symbols: as they start, and once the reels have been touched.
constexpr int fallSpeed = 16, hurriedSpeed = 25;
// Before a ledger has seen a spin's reels, they may turn for this long.
constexpr int longestReels = 5 * ticksPerSecond;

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

// The clock shows the seconds begun and the ticks left of the one under way, which are 0 as a second begins.
int ticksIn(const ChallengeTimeBar& clock, int secondsLeft) {
    const std::string& text = clock.miliseg->text;
    if (text == "00" || secondsLeft == 0) return 0;
    const int ticks = static_cast<int>(numberIn(text));
    return (secondsLeft - 1) * ticksPerSecond + (ticks == 0 ? ticksPerSecond : ticks);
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
    seen.ticksLeft = ticksIn(clock, seen.secondsLeft);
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
    watchReels();
    // The reels of a spin of this run have turned and all stopped: the game may evaluate it in that very frame.
    const bool turning = GameData::data->spinMachine->reelsTurning();
    if (books_.challenge) followSpin(*panel, turning);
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
    if (books_.challenge) {
        now.ticksAtStake = books_.challenge->ticksAtStake;
        now.framesTurned = books_.challenge->framesTurned;
        now.hurriedAt = books_.challenge->hurriedAt;
        now.turbo = books_.challenge->turbo;
    }
    books_.challenge = now;
}

void ChallengeAudit::watchReels() {
    const Spin& machine = *GameData::data->spinMachine;
    if (!hurry_) {
        hurry_ = machine.buttonAcelerate;
        hurry_->get<Button>()->tapped.subscribe(*this, [this] {
            // The area shows also when a spin is refused, and reels touched as they stand fall fast in the next.
            if (!GameData::data->spinMachine->reelsTurning()) {
                touchedStanding_ = true;
                return;
            }
            ChallengeSeen* spin = books_.challenge ? &*books_.challenge : nullptr;
            if (spin && spinOfThisRun_ && spin->hurriedAt < 0) spin->hurriedAt = spin->framesTurned;
        });
    }
}

// The paid spin of this run: the clock at its stake, and the frames in which its reels turn. Those of a spin left
// alone are what a spin's reels take.
void ChallengeAudit::followSpin(const ChallengeGame& panel, bool turning) {
    const TwoStateFace& turbo = GameData::data->spinMachine->buttonTurbo->buttonSimple;
    const bool turboWasLit = std::exchange(turboLit_, turbo.image->picture == turbo.pressed);
    ChallengeSeen& spin = *books_.challenge;
    if (std::exchange(staked_, false)) {
        spin.ticksAtStake = read(panel).ticksLeft;
        // The turbo lit before the stake or after it, or no touch area over the reels, may have made it fast.
        spin.turbo = turboWasLit || turboLit_ || !hurry_->activeSelf();
        if (std::exchange(touchedStanding_, false)) spin.hurriedAt = 0;
    }
    if (!spinOfThisRun_ || spin.spinMultiplier == 0 || spin.reelsStopped || spin.ticksAtStake < 0) return;
    if (turning) {
        ++spin.framesTurned;
    } else if (!spin.turbo && spin.hurriedAt < 0) {
        // No spin is slower than one left alone.
        books_.reelFrames = std::max(books_.reelFrames, spin.framesTurned);
    }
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
    spinOfThisRun_ = staked_ = true;
    books_.challenge->ticksAtStake = -1;
    books_.challenge->framesTurned = 0;
    books_.challenge->hurriedAt = -1;
    books_.challenge->turbo = false;
    if (!cutShort) return std::nullopt;
    return "a paid spin of a challenge, " + describe(*books_.challenge) +
           ", cut short while its reels turned lost its stake and its result: another paid spin came first";
}

void ChallengeAudit::spinEnded() {
    const ChallengeGame* panel = challengePanel();
    if (!books_.challenge || !panel) return;
    ChallengeSeen& spin = *books_.challenge;
    if (spin.spinMultiplier > 0 && !spinOfThisRun_) {
        ChallengeSeen now = read(*panel);
        now.ticksAtStake = spin.ticksAtStake;
        now.framesTurned = spin.framesTurned;
        now.hurriedAt = spin.hurriedAt;
        now.turbo = spin.turbo;
        judgeSpinBroughtBack(now);
    }
    spin.spinMultiplier = 0;
    spin.reelsStopped = false;
    spin.ticksAtStake = -1;
    spin.framesTurned = 0;
    spin.hurriedAt = -1;
    spin.turbo = false;
}

// `spin`: the challenge at the end of its spin brought back, with what was seen of that spin before the kill.
void ChallengeAudit::judgeSpinBroughtBack(const ChallengeSeen& spin) const {
    const int frames = reelFramesOf(spin);
    if (spin.ticksAtStake < 0 || frames == 0) return;
    const int due = spin.ticksAtStake - frames;
    const std::string seen = "a paid spin of a challenge cut short " + std::to_string(spin.framesTurned) +
                             " frames into reels that turn " + std::to_string(frames) + ", with " +
                             std::to_string(spin.ticksAtStake) + " ticks left at its stake,";
    using enum ChallengeSeen::Stage;
    ++books_.challengeSpinsJudged;
    books_.lastSpinsJudged += due <= 0;
    if (due <= 0) {
        if (spin.stage == running) {
            throw Fault(seen + " ended with " + std::to_string(spin.ticksLeft) +
                        " ticks left: played through, its reels would have turned to 0:00 and it would have been the "
                        "last spin");
        }
        return;
    }
    if (spin.ticksLeft > due + ticksOfFrameOrder || spin.ticksLeft < due - secondsLostAtMost * ticksPerSecond) {
        throw Fault(seen + " ended with " + std::to_string(spin.ticksLeft) +
                    " ticks left: played through, it would have ended with " + std::to_string(due));
    }
}

int ChallengeAudit::reelFramesOf(const ChallengeSeen& spin) const {
    if (spin.turbo) return 0;
    if (books_.reelFrames == 0 || spin.hurriedAt < 0) return books_.reelFrames;
    const int left = std::max(books_.reelFrames - spin.hurriedAt, 0);
    return spin.hurriedAt + (left * fallSpeed + hurriedSpeed - 1) / hurriedSpeed;
}

int ChallengeAudit::framesLeftToTurn(const ChallengeSeen& spin) const {
    if (spin.spinMultiplier == 0 || spin.reelsStopped) return 0;
    return books_.reelFrames == 0 ? longestReels : std::max(books_.reelFrames - spin.framesTurned, 0);
}

void ChallengeAudit::rematchPaid() {
    books_.challenge = ChallengeSeen{.rematch = true};
    resultSeen_ = false;
    checked_ = true;
}

void ChallengeAudit::compare(const ChallengeSeen& before, const ChallengeSeen& now) const {
    using enum ChallengeSeen::Stage;
    // A clock that had all but run out may have run out with what was stored ahead, and a spin cut short runs it on
    // by the time that its reels would still have turned.
    const int mayLose = secondsLostAtMost + (framesLeftToTurn(before) + ticksPerSecond - 1) / ticksPerSecond;
    const bool ranOut = before.stage == running && now.stage == lastSpin && before.secondsLeft <= mayLose;
    const bool sameStage = now.stage == before.stage || ranOut;
    const bool sameBar = now.counted == before.counted;
    const bool sameClock = before.stage != running || ranOut ||
                           (now.secondsLeft <= before.secondsLeft && now.secondsLeft >= before.secondsLeft - mayLose);
    if (!sameStage || !sameBar || !sameClock) {
        throw Fault("a challenge left " + describe(before) + " came back " + describe(now));
    }
}

}  // namespace vellorin::soak
