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

void PopUpFinishChallenge::endChallenge() {
    profile().SubirChallengeSession();
    GameData::data->ChallengeEndBlockSpins();
    GameManager::gameManager->CancelAutoSpin();
    touchBlocker->show();
}

void PopUpFinishChallenge::YouWin() {
    endChallenge();
    after(1s, [this] { WaitAndContinueWin(); });
}

void PopUpFinishChallenge::YouLose() {
    endChallenge();
    const Challenges& challenges = *profile().challenges;
    descriptionYouLose->text = challenges.currentRival().youLose.str();
    theCharacter[static_cast<std::size_t>(challenges.CharactersChallenges() - 1)]->show();
    after(1s, [this] { WaintAndContinueLose(); });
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
    playSound(GameSounds::buttonOk);
    rematchAccepted.raise();
    after(rematchDelay, [] {
        profile().AddMoney(-Challenges::fee);
        playSound(GameSounds::iceChallenge);
        SceneController::instance->ChangeScene(profile().challenges->playingThisScene);
    });
}

void PopUpFinishChallenge::B_ExitChallenge() {
    if (!remachting) GameManager::gameManager->B_backScene();
}

}  // namespace vellorin
