// When power-ups may be used, the main character's offer of its extra power, and the lesson that teaches the wild.
#include <utility>

#include "platform/animator.h"
#include "platform/engine.h"
#include "profile/user_data.h"
#include "progression/characters/character_main_card.h"
#include "slot/game_data.h"
#include "slot/game_manager.h"
#include "slot/power_ups/power_up_tuto_manager.h"
#include "slot/power_ups/use_power_ups.h"

namespace vellorin {
namespace {

constexpr Localized firstLesson{.es = "Usa mi poder especial para poner un wild",
                                .pt = "Você pode usar mi power up para colocar um wild",
                                .en = "You can use mi power up to put a wild"};
constexpr Localized secondLesson{.es = "¡ Recuerda ! usa mi poder especial para poner un wild",
                                 .pt = "Lembrar ! Você pode usar mi power up para colocar um wild",
                                 .en = "Remember ! You can use mi power up to put a wild"};
constexpr Localized reload{.es = "¡ Recarga !", .pt = "recarregar!", .en = "¡ Reload !"};

}  // namespace

// ---- Around a spin

void GameManager::DisablePowerUp() {
    characterMainCard->DisablePowerUp();
}

// A spin has started: whatever was meant for the last grid is called off.
void GameManager::withdrawPowerUps() {
    DisablePowerUp();
    UsePowerUps::usePowerUps->B_Cancel();
    AlreadyDoneExtraPowerCharacter = false;
    corrutineExtraPowerCharacter.cancel();
    ResetButtonPower();
    closeLesson();
    if (isBeginner()) powerUpTutorial = powerUpTutorialPart2 = powerUpTutorialPart3 = false;
}

void GameManager::FinishSpinPerdioPremio() {
    mySessionActual = profile().CurrentSession();
    if (GameData::data->spinHasWonLines()) {
        // A lesson's wild has added nothing to what the grid had won already.
        DoAutoSpin();
    } else if (isBeginner()) {
        // A teaching spin is left to the lesson, and stays so in a challenge, where the lesson does not come.
        if (!atTeachingSpin()) characterMainCard->EnablePowerUp();
        DoAutoSpin();
    } else if (std::exchange(AlreadyDoneExtraPowerCharacter, true)) {
        characterMainCard->EnablePowerUp();
        DoAutoSpin();
    } else {
        ActiveExtraPower();
    }
}

// ---- The extra power

// Half of the draws make an offer, and of those every other one is shown.
void GameManager::ActiveExtraPower() {
    if (currentTiro == TIROTUTORIALIRACOBRARCOFRE) return DoAutoSpin();
    // A lesson that is about to begin has the stage to itself, and an offer it keeps away silences no later one.
    if (randomRange(0, 4) >= 2 && !lessonDue()) {
        noConsecutivePower = !noConsecutivePower;
        if (noConsecutivePower) return WaitAndFinishExtraPower();
    }
    characterMainCard->EnablePowerUp();
    DoAutoSpin();
}

void GameManager::WaitAndFinishExtraPower() {
    buttonExtraPowerCharacter->show();
    corrutineExtraPowerCharacter = after(1s, [this] {
        buttonExtraPowerCharacter->hide();
        FinishSpinPerdioPremio();
    });
}

void GameManager::B_TouchButtonActiveExtraPower() {
    if (blockExtraPowerCharacterButton || !corrutineExtraPowerCharacter.pending()) return;
    corrutineExtraPowerCharacter.cancel();
    buttonExtraPowerCharacter->get<Animator>()->speed = 0;
    tween(*buttonExtraPowerCharacter).fadeTo(0, 1s).onComplete([this] { ResetButtonPower(); });
}

void GameManager::ResetButtonPower() {
    Object& button = *buttonExtraPowerCharacter;
    tween(button).kill();
    button.hide();
    // From its beginning the next time that it shows.
    Animator& animation = *button.get<Animator>();
    animation.speed = 1;
    animation.play();
    button.alpha = 1;
}

// ---- The lesson

bool GameManager::atTeachingSpin() const {
    return currentTiro == TIROTUTORIALPOWERUP || currentTiro == TIROTUTORIALPOWERUPI;
}

bool GameManager::lessonDue() const {
    return !challengeMode && mySessionActual <= Session::Session4 && atTeachingSpin() && !powerUpTutorial;
}

void GameManager::startLesson() {
    if (!lessonDue()) return;
    // Free games or a bonus game are about to take the reels away, so the buttons come without their lesson.
    if (GameData::data->ThereAreBonusOrFreeGames()) return characterMainCard->ShowPowerUps();
    powerUpTutorial = true;
    inividorTouch->show();
    lessonStep_ = after(0.1s, [this] { TutorialPowerUpsActive(); });
}

void GameManager::TutorialPowerUpsActive() {
    lessonOpen_ = true;
    characterMainCard->EnablePowerUp();
    inividorTouch->hide();
    blacken->show();
    characterMainCard->ShowPowerUps();
    lessonStep_ = after(0.3s, [this] { TutorialPowerUpsActive2(); });
}

void GameManager::TutorialPowerUpsActive2() {
    say(currentTiro == TIROTUTORIALPOWERUP ? firstLesson : secondLesson, 0.5s);
    handTuto1PowerUpPoint->show();
}

void GameManager::B_TutorialPowerUpPart2() {
    if (!lessonOpen_ || std::exchange(powerUpTutorialPart2, true)) return;
    lessonStep_.cancel();
    blacken->hide();
    handTuto1PowerUpPoint->hide();
    powerUpTutoManager->CheckIfIHaveToTurnOn(currentTiro == TIROTUTORIALPOWERUP ? TutoBySession::one
                                                                                : TutoBySession::two);
}

void GameManager::NotificoAGameManagerQueUseUnPowerUp() {
    if (isBeginner() && atTeachingSpin()) B_TutorialPowerUpPart3();
}

void GameManager::B_TutorialPowerUpPart3() {
    if (std::exchange(powerUpTutorialPart3, true)) return;
    handTuto2->hide();
    characterMainCard->OffChat(10s);
    inividorTouch->hide();
}

void GameManager::B_ReturnAStepTutorialPowerUp() {
    if (challengeMode || !isBeginner()) return;
    refillHint_.cancel();
    refillHint_ = after(0.5s, [this] {
        blacken->hide();
        handTuto2->hide();
        handTuto4->show();
    });
    sayFor(reload.str(), 0.5s, 3s);
}

void GameManager::B_ReturnAStepTutorialPowerUp2() {
    refillHint_.cancel();
    handTuto4->hide();
}

// The lesson's grid has been evaluated again, or the player has spun on without it.
void GameManager::closeLesson() {
    if (lessonStep_.pending()) inividorTouch->hide();
    lessonStep_.cancel();
    if (!std::exchange(lessonOpen_, false)) return;
    if (!powerUpTutorialPart3) characterMainCard->OffChat(1s);
    blacken->hide();
    handTuto1PowerUpPoint->hide();
    powerUpTutoManager->OffHand();
}

}  // namespace vellorin
