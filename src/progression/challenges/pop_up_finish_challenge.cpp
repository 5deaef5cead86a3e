/*
 * Ends a challenge in two steps: the result is counted and stored and the machine blocked at once,
 * and the pop-up follows a second later. showAgain enters at the second step, for a result that is
 * stored already. From there the player leaves or asks for a rematch, which puts a new challenge
 * in the place of the old and loads the scene again.
 */
#include "progression/challenges/pop_up_finish_challenge.h"

#include "profile/manager_sounds.h"
#include "profile/scene_controller.h"
#include "profile/user_data.h"
#include "slot/game_data.h"
#include "slot/game_manager.h"

namespace vellorin {
namespace {

constexpr Seconds rematchDelay = 2s;

void announce(Object& popUp, GameSounds verdict) {
    popUp.show();
    playSound(GameSounds::challengeInit);
    ManagerSounds::instance->PlayExtraChanel(verdict);
    ManagerSounds::instance->StopBackgroundMusic();
}

}  // namespace

// The end is counted in the frame that stores it.
void PopUpFinishChallenge::endChallenge(bool won) {
    profile().SubirChallengeSession();
    profile().challenges->keepInPlay([won](ChallengeInPlay& played) {
        played.phase = won ? ChallengeInPlay::Phase::won : ChallengeInPlay::Phase::lost;
    });
    blockTheMachine();
}

void PopUpFinishChallenge::blockTheMachine() {
    GameData::data->ChallengeEndBlockSpins();
    // Auto spin needs no touch to go on, so blocking touches would not end it.
    GameManager::gameManager->CancelAutoSpin();
    touchBlocker->show();
}

void PopUpFinishChallenge::YouWin() {
    // Stored before the wait, so a game closed within that second still has its result.
    endChallenge(true);
    after(1s, [this] { WaitAndContinueWin(); });
}

void PopUpFinishChallenge::YouLose() {
    endChallenge(false);
    showRival();
    after(1s, [this] { WaintAndContinueLose(); });
}

void PopUpFinishChallenge::showRival() {
    const Challenges& challenges = *profile().challenges;
    descriptionYouLose->text = challenges.currentRival().youLose.str();
    theCharacter[static_cast<std::size_t>(challenges.CharactersChallenges() - 1)]->show();
}

// Neither counts the end nor waits. A rematch goes through its button's code again, coin test
// included, since its fee was not yet taken when it was stored.
void PopUpFinishChallenge::showAgain(bool won, bool rematch) {
    blockTheMachine();
    if (won) return WaitAndContinueWin();
    showRival();
    WaintAndContinueLose();
    if (rematch) B_ButtonRematch();
}

void PopUpFinishChallenge::WaitAndContinueWin() {
    announce(*youWinPopUp, GameSounds::aplauseBonus);
}

void PopUpFinishChallenge::WaintAndContinueLose() {
    announce(*youLosePopUp, GameSounds::challengeFail);
}

void PopUpFinishChallenge::ButtonCollectWin() {
    playSound(GameSounds::buttonOk);
}

void PopUpFinishChallenge::B_ButtonRematch() {
    if (remachting || GameManager::gameManager->leaving()) return;
    if (!profile().CanIRest(Challenges::coinsNeeded)) {
        playSound(GameSounds::itCanNot);
        needMoreMoney->show();
        return;
    }
    remachting = true;
    // Kept before the delay, while the phase is still lost, the only phase with which read accepts
    // a rematch.
    profile().challenges->keepInPlay([](ChallengeInPlay& played) { played.rematch = true; });
    playSound(GameSounds::buttonOk);
    rematchAccepted.raise();
    after(rematchDelay, [] {
        // The fee waits until the new record can be stored with it. Closing the game during the
        // delay therefore costs nothing and leaves the rematch still asked for.
        profile().AddMoney(-Challenges::fee);
        // The new challenge is stored with its fee.
        profile().challenges->beginInPlay();
        playSound(GameSounds::iceChallenge);
        SceneController::instance->ChangeScene(profile().challenges->playingThisScene);
    });
}

void PopUpFinishChallenge::B_ExitChallenge() {
    // Once a rematch is accepted its fee is on the way, so leaving is refused.
    if (!remachting) GameManager::gameManager->leave();
}

}  // namespace vellorin
