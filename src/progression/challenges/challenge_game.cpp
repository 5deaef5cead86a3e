#include "progression/challenges/challenge_game.h"

#include "profile/manager_sounds.h"
#include "profile/user_data.h"
#include "slot/game_data.h"

namespace vellorin {
namespace {

bool outOfCoins() {
    return saturatingAdd(profile().Money(), profile().owedCoins()) < bets.front().stake;
}

}  // namespace

void ChallengeGame::start() {
    goalText->setNumber(profile().challenges->currentChallengeMoneyGoal);
    ManagerSounds::instance->StopBackgroundMusic();
    const std::optional<ChallengeInPlay>& played = profile().challenges->inPlay();
    if (played && played->phase != ChallengeInPlay::Phase::introduction) return takeUp(*played);
    back->show();
}

// Where a closed game left it: the bars as they stood, the clock running or the last spin to play, or its result.
void ChallengeGame::takeUp(const ChallengeInPlay& played) {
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
    // A clock stored ahead may have reached its end.
    const int total = profile().challenges->totalTicks();
    const ChallengeInPlay::Phase phase = played.phase == running && played.ticksGone >= total ? lastSpin : played.phase;
    barTime->takeUp(phase == running ? played.ticksGone : total);
    running_ = true;
    switch (phase) {
        case running:
            ManagerSounds::instance->PlayBackgroundMusic();
            data.ChallengeModeActiveTime();
            data.takeUpChallengeSpin();
            break;
        case lastSpin:
            ManagerSounds::instance->PlayBackgroundMusic();
            data.LastSpin();
            data.takeUpChallengeSpin();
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
