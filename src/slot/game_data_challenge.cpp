// How a challenge follows the spins: what reaches its money bar, when its clock runs, and how it ends.
#include "slot/game_data.h"

#include <utility>

#include "profile/user_data.h"
#include "progression/challenges/challenge_game.h"
#include "slot/owed_features.h"
#include "slot/spin.h"

namespace vellorin {

void GameData::ChallengeModeActivated(ChallengeGame& game) {
    challengeGame = game;
    challengeModeOn = true;
    // What the machine was owed before stays owed for a later visit, whatever the challenge wins and plays.
    challengeRecord_ = OwedFeatures::firstEmpty(profile().currentSlot);
}

void GameData::ChallengeModeAddMoney() {
    if (challengeModeOn) challengeGame->barMoney->AddBar(std::exchange(notOnMoneyBar_, 0));
}

void GameData::ChallengeModeActiveTime() {
    if (!challengeDecided() && !challengeLost && !ThereAreBonusOrFreeGames()) challengeGame->barTime->enable();
}

void GameData::ChallengeModeDesactiveTime() {
    if (challengeModeOn) challengeGame->barTime->disable();
}

void GameData::WinChallenge() {
    challengeWin = true;
    profile().challenges->SetWonIHaveToPay(true);
}

void GameData::ChallengeFinishSpinWin() {
    if (!challengeModeOn || !challengeWin || ThereAreBonusOrFreeGames()) return;
    challengeModeOn = false;
    ChallengeEndBlockSpins();
    after(0.5s, [this] {
        settleLastWin();
        challengeGame->popFinishChallenge->YouWin();
    });
}

void GameData::LastSpin() {
    logLine(" LAST SSPIN ");
    challengeLost = true;
    profile().challenges->keepInPlay([](ChallengeInPlay& played) {
        if (!played.decided() && played.phase != ChallengeInPlay::Phase::goalReached) {
            played.phase = ChallengeInPlay::Phase::lastSpin;
        }
    });
    challengeGame->LastSpinShow();
}

// A second look at a grid that has paid finds nothing new, and is no losing spin.
void GameData::ChallengeFinishSpinNoWin() {
    if (challengeLost && !spinHasWonLines() && !ThereAreBonusOrFreeGames()) loseChallenge();
}

void GameData::loseChallenge() {
    if (challengeDecided()) return;
    ChallengeModeDesactiveTime();
    challengeModeOn = false;
    settleLastWin();
    challengeGame->popFinishChallenge->YouLose();
}

void GameData::settleLastWin() {
    settleWin();
    if (totalAward > 0) showWin(totalAward);
}

void GameData::challengeTakenUpDecided(bool won) {
    challengeWin = won;
    challengeModeOn = false;
    ChallengeEndBlockSpins();
}

void GameData::ChallengeEndBlockSpins() {
    spinMachine->challengeEndBlockSpins = true;
}

}  // namespace vellorin
