#include "progression/challenges/challenge_game.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "profile/manager_sounds.h"
#include "profile/user_data.h"
#include "slot/game_data.h"
#include "slot/spin.h"

namespace vellorin {
namespace {

bool outOfCoins() {
    return saturatingAdd(profile().Money(), profile().owedCoins()) < bets.front().stake;
}

}  // namespace

void ChallengeGame::start() {
    Spin& machine = *GameData::data->spinMachine;
    machine.spinStarted.subscribe(*this, &ChallengeGame::keepReelsStop);
    machine.buttonAcelerate->get<Button>()->tapped.subscribe(*this, &ChallengeGame::keepReelsStop);
    machine.spinFinished.subscribe(*this, [this] {
        if (std::exchange(clockHeld_, false)) GameData::data->ChallengeModeActiveTime();
    });
    goalText->setNumber(profile().challenges->currentChallengeMoneyGoal);
    ManagerSounds::instance->StopBackgroundMusic();
    const std::optional<ChallengeInPlay>& played = profile().challenges->inPlay();
    if (played && played->phase != ChallengeInPlay::Phase::introduction) return takeUp(*played);
    back->show();
}

// Where a closed game left it: the bars as they stood, the clock running or the last spin to play, or its result.
void ChallengeGame::takeUp(ChallengeInPlay played) {
    using enum ChallengeInPlay::Phase;
    GameData& data = *GameData::data;
    data.ChallengeModeActivated(*this);
    buttonCollect->hide();
    back->hide();
    back2->object().hide();
    goal3->hide();
    time->hide();
    barMoney->object().show();
    barTime->object().show();
    barMoney->takeUp(played.counted);
    running_ = true;
    // A paid spin left turning comes back with the clock where its reels stop, or as they stopped if that is passed.
    clockHeld_ = (played.phase == running || played.phase == lastSpin) && data.takeUpChallengeSpin();
    const int total = profile().challenges->totalTicks();
    const int gone = std::min(clockHeld_ ? std::max(played.ticksGone, played.reelsStopAt) : played.ticksGone, total);
    if (gone != played.ticksGone) {
        profile().challenges->keepInPlay([gone](ChallengeInPlay& kept) { kept.ticksGone = gone; });
    }
    // A clock stored ahead may have reached its end, and so may the reels of that spin have run it there.
    const ChallengeInPlay::Phase phase = played.phase == running && gone >= total ? lastSpin : played.phase;
    barTime->takeUp(phase == running ? gone : total);
    switch (phase) {
        case running:
            ManagerSounds::instance->PlayBackgroundMusic();
            if (!clockHeld_) data.ChallengeModeActiveTime();
            break;
        case lastSpin:
            ManagerSounds::instance->PlayBackgroundMusic();
            data.LastSpin();
            break;
        case goalReached:
            data.WinChallenge();
            data.ChallengeFinishSpinWin();
            break;
        case won:
        case lost:
            data.challengeTakenUpDecided(played.phase == won);
            popFinishChallenge->showAgain(played.phase == won, played.rematch);
            break;
        case introduction:
            break;
    }
}

void ChallengeGame::keepReelsStop() {
    const GameData& data = *GameData::data;
    const Spin& machine = *data.spinMachine;
    // A challenge's free spins wait on a stopped clock, and a spin brought back has run it on to its stop already.
    if (!running_ || clockHeld_ || data.challengeDecided() || data.salioTirosGratis || !machine.reelsTurning()) return;
    float left = 0;
    for (const auto& reel : machine.todasLasHileras) left = std::max(left, reel->secondsToStop());
    const int at = std::min(barTime->ticksGone() + static_cast<int>(std::ceil(left * ChallengeInPlay::ticksPerSecond)),
                            profile().challenges->totalTicks());
    profile().challenges->keepInPlay([at](ChallengeInPlay& played) {
        if (!played.decided() && played.phase != ChallengeInPlay::Phase::introduction) played.reelsStopAt = at;
    });
}

void ChallengeGame::StarChallenge() {
    GameData::data->ChallengeModeActivated(*this);
    buttonCollect->hide();
    back2->DisableEffect();
    playSound(GameSounds::buttonOk);
    after(0.5s, [this] { flyToBars(); });
}

void ChallengeGame::flyToBars() {
    playSound(GameSounds::challengeMove);
    tween(*goal3).moveLocalTo(barMoney->object().position, 1s).ease(Ease::InBack);
    tween(*time).moveLocalTo(barTime->object().position, 1s).ease(Ease::OutBack).onComplete([this] {
        goal3->hide();
        time->hide();
        barMoney->object().show();
        barTime->object().show();
        after(0.5s, [this] { count(0); });
    });
}

void ChallengeGame::count(std::size_t index) {
    if (index == numbers.size()) return go();
    numbers[index]->show();
    playSound(GameSounds::challengeCount);
    tween(*numbers[index]).punchScale(Vec3::all(1), 0.3s, 0, 0).onComplete([this, index] {
        numbers[index]->hide();
        count(index + 1);
    });
}

void ChallengeGame::go() {
    profile().challenges->keepInPlay([](ChallengeInPlay& played) {
        if (played.phase == ChallengeInPlay::Phase::introduction) played.phase = ChallengeInPlay::Phase::running;
    });
    playSound(GameSounds::challengeInit);
    back->hide();
    ManagerSounds::instance->PlayBackgroundMusic();
    running_ = true;
    GameData::data->ChallengeModeActiveTime();
}

void ChallengeGame::update() {
    if (!running_) return;
    const GameData& data = *GameData::data;
    const bool stranded = !data.challengeDecided() && data.atRest() && outOfCoins();
    buttonGiveUp->object().setActive(stranded);
    // The spin that would lose the challenge cannot even be paid for.
    if (stranded && lastSpin->activeSelf()) B_GiveUp();
}

void ChallengeGame::B_GiveUp() {
    if (GameData::data->atRest()) GameData::data->loseChallenge();
}

}  // namespace vellorin
