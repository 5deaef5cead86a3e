#include "slot/game_manager.h"

#include <utility>

#include "profile/manager_sounds.h"
#include "profile/scene_controller.h"
#include "profile/user_data.h"
#include "progression/challenges/challenge_game.h"
#include "progression/characters/character_main_card.h"
#include "progression/chests/manager_chest.h"
#include "results/specific_result.h"
#include "slot/bonus/doble_bonus_chest.h"
#include "slot/controls/auto_spin.h"
#include "slot/controls/gui_manager.h"
#include "slot/game_data.h"

namespace vellorin {
namespace {

constexpr Seconds transitionTime = 0.3s;

}  // namespace

void GameManager::awake() {
    gameManager = this;
    profile().SetSpining(false);
}

void GameManager::start() {
    started_ = true;
    challengeMode = profile().challenges->playingChallenge;
    if (challengeMode) {
        prepareChallenge();
    } else {
        profile().LoadAd();
        after(0.3s, [] { profile().ShowAd(); });
    }
    if (OnDebug) {
        profile().SetCurrentSession(DebugCurrentSession);
        profile().SetCurrentTiros(debugCurrentTiro);
    }
    mySessionActual = profile().CurrentSession();
    device().setFrameRate(60, false);
    device().keepScreenAwake(false);

    // A spin brought back comes first and what a closed game left unplayed next, and a double-bonus chest that it was
    // closed on after them.
    if (!challengeMode) {
        dobleBonusChestWaits_ = GameData::data->takeUpSpinInPlay() || GameData::data->offerOwedFeatures();
        if (!dobleBonusChestWaits_) bringBackDobleBonusChest();
    }
    StartConfigureTheLobby();
    currentTiro = profile().currentTiros();
    CheckTutoReclaimReward();

    UserData::analytics.SlotPlaying();
    UserData::analytics.CharacterUsing();
    UserData::analytics.ChestPlaying();
}

void GameManager::owedFeaturesPlayed() {
    if (std::exchange(dobleBonusChestWaits_, false)) bringBackDobleBonusChest();
    // After a spin brought back that won nothing more, which put off the introduction.
    if (!leaving()) introduce();
}

bool GameManager::bringBackDobleBonusChest() {
    ManagerChest& chests = *ManagerChest::instance;
    if (challengeMode || chests.showingChest() || !DobleBonusChest::dealtIn(profile().currentSlot)) return false;
    chests.PayChest(Chests::DobleBonusChest);
    return true;
}

void GameManager::prepareChallenge() {
    GeneralUI.at(spinBarEntry)->hide();
    buttonInfo->object().hide();
    buttonBack->object().hide();
    buttonLines->object().hide();
    const Object& panel = *engine().load(ChallengeGame::resource, *containerChallenge);
    GeneralUI.push_back(panel.get<ChallengeGame>()->bars);
    containerChallenge->show();
}

void GameManager::StartConfigureTheLobby() {
    characterMainCard->CopyCharacter(*profile().MainCurrentCharacter());
    if (!challengeMode) SetGame();
}

Wait GameManager::showAfter(Seconds delay, const Ref<Object>& target) {
    return after(delay, [target] { target->show(); });
}

// ---- The spin

void GameManager::StartSpin() {
    blockExtraPowerCharacterButton = true;
    putHintsAway();

    profile().SetSpining(true);
    // The first paid spin is past the introduction.
    if (keys::introductionPutOff.get() && !GameData::data->salioTirosGratis) keys::introductionPutOff.set(false);
    // A free spin that a closed game left unsettled is played again on its grid, and counted only the first time.
    const std::optional<SpinInPlay> again = GameData::data->freeSpinUnsettled();
    if (!again) profile().SumarUnTiro();
    currentTiro = profile().currentTiros();
    SpecificResult::instance->beginSpin(again ? &again->grid : nullptr);
    GameData::data->spinStarts(SpecificResult::instance->spinGrid(), again);

    ManagerSounds::instance->ResetBonus();
    withdrawPowerUps();
    blockTopBar();
    hintAccelerate();
}

void GameManager::resumeSpin() {
    blockExtraPowerCharacterButton = true;
    profile().SetSpining(true);
    after(0s, [this] {
        putHintsAway();
        blockTopBar();
    });
}

void GameManager::FinishSpin() {
    profile().SetSpining(false);
    blockExtraPowerCharacterButton = false;
    topBarRelease_.cancel();
    topBarRelease_ = after(0.2s, [this] { inividorTouchTop->hide(); });
    if (!challengeMode) Tutoriales();
    // A spin brought back that won nothing has no credit to wait for: the introduction that it put off comes now.
    if (!GameData::data->countingUp() && !leaving()) introduce();
}

void GameManager::ResetCurrentGame() {
    chestDarkening_.cancel();
    chestLines_.cancel();
    for (const auto& hint : {inividorTouch2, blacken2, handTuto3, handTutoGuardarCofre}) hint->hide();
    currentTiro = profile().currentTiros();
    OffChatCharacter();
    SpecificResult::instance->ResetResults();
    after(0.5s, [] { profile().ShowAd(); });
}

// ---- Leaving

// Touches come before the start of a scene's first frame, so the back key finds the button before the machine has
// set itself up: before it has hidden the button in a challenge, or brought back a spin. A challenge is left only from
// its end.
void GameManager::B_backScene() {
    if (started_ && !challengeMode) leave();
}

void GameManager::leave() {
    if (youMusntBack) return;
    if (GameData::data->countingUp()) {
        GameData::data->CorrutineActualizeCredit(true);
    } else {
        leaveAfter(transitionTime);
    }
}

void GameManager::leaveAfter(Seconds delay) {
    youMusntBack = true;
    if (delay > transitionTime) {
        StopEventSistem(delay);
        showAfter(delay - transitionTime, finalTransition);
    } else {
        finalTransition->show();
    }
    after(delay, [] { SceneController::instance->ChangeScene(TheScene::SceneTheLobby); });
}

// ---- The interface

void GameManager::OffGeneralUI() {
    for (const auto& part : GeneralUI) part->hide();
}

void GameManager::ShowGeneralUI() {
    for (std::size_t entry = 0; entry < GeneralUI.size(); ++entry) {
        if (!challengeMode || entry != spinBarEntry) GeneralUI[entry]->show();
    }
}

void GameManager::blockTopBar() {
    topBarRelease_.cancel();
    inividorTouchTop->show();
}

void GameManager::StopEventSistem(Seconds howMuchTime) {
    eventSistem->hide();
    inputRelease_.cancel();
    inputRelease_ = showAfter(howMuchTime, eventSistem);
}

void GameManager::ActualiceTotalCredit() {
    guiManager->ActualizeTotalCredit(false);
}

void GameManager::CancelAutoSpin() {
    autoSpin->CancelAutoSpin();
}

void GameManager::DoAutoSpin() {
    autoSpin->DoAutoSpin();
}

void GameManager::PutCharacterCelebreiting() {
    characterMainCard->ChangeCharacterToPoseCelebrating();
}

void GameManager::b_PlaySoundAppearsCoin() {
    playSound(GameSounds::apearsCoin);
}

void GameManager::b_PlaySoundMenu() {
    playSound(GameSounds::menuSound);
}

void GameManager::b_PlaySoundTurnThePage() {
    playSound(GameSounds::turnThePage);
}

void GameManager::B_TrackSeePays() {
    UserData::analytics.SeePays();
}

}  // namespace vellorin
