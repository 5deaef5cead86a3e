/*
 * Draws the spin points kept in the profile and decides what a full bar leads to. In a machine,
 * B_AddToBar redraws after a spin and calls OnBarFull at the limit, from which the player goes on
 * to B_SaveChest or B_GoToCollect. In the lobby, onEnable opens the full panel when a spin chest
 * is earned. Both end in B_CollectAward, which clears the points where due and restores the
 * filling bar.
 */
#include "progression/chests/bar.h"

#include <utility>

#include "profile/manager_sounds.h"
#include "profile/user_data.h"
#include "progression/chests/max_chest.h"
#include "progression/chests/spin_points.h"
#include "slot/game_data.h"
#include "slot/game_manager.h"

namespace vellorin {
namespace {

int points() {
    return std::clamp(profile().SpinPoints(), 0, Bar::currentLimit);
}

bool inChallenge() {
    return profile().challenges->playingChallenge;
}

// Moves only stage 0 to 1, so calling it again never throws a later stage back.
void unlockMaxChest() {
    if (maxChestStage() == 0) profile().SetMaxChestDesbloqueado(1);
}

}  // namespace

void Bar::onEnable() {
    if (myBarType == Zone::lobby) {
        ResetBar();
        showSavedBadge();
        if (!spinChestEarned()) return;
        comunBar->hide();
        return OnBarFull();
    }
    // Each flag is cleared as it is read, so what it asks for happens at one enabling only.
    if (std::exchange(autoActiveMaxChest, false)) maxChest->ReActiveMaxChestAfterStarPayed();
    const auto& game = GameManager::gameManager;
    if (game && std::exchange(game->spinChestCollectNowMessage, false)) game->CheckTutoReclaimReward();
}

void Bar::start() {
    if (myBarType == Zone::lobby || inChallenge()) return;
    showSavedBadge();
    showProgress();
    if (points() == currentLimit || profile().OnlyGoToCollect() == 1 || maxChestEarned()) OnBarFull();
}

void Bar::showProgress() {
    textMesh->text = std::to_string(points()) + " / " + std::to_string(currentLimit);
    // The fill is the points' length over the image's width: on an image 205 wide, 10 points give
    // 82 / 205 = 0.4 and 25 give 1.
    bar->fillAmount = valueToAdd * static_cast<float>(points()) / bar->object().size.x;
    UpdateBarColor();
}

void Bar::UpdateBarColor() {
    if (!inChallenge()) bar->picture = barsImages[points() > 20 ? 2 : points() > 15 ? 1 : 0];
}

// In the lobby, the chests that its spin chests will pay; in a machine, those that count toward the MAX chest.
void Bar::showSavedBadge() {
    const int saved = myBarType == Zone::lobby ? savedChests() : chestsTowardMax();
    countChestsSavedText->setNumber(saved);
    counterChestsSaved->object().setActive(saved > 0);
}

void Bar::addSavedChest() {
    profile().SetCountChestSaved(savedChests() + 1);
    showSavedBadge();
    counterChestsSaved->enable();
    playSound(GameSounds::saveChest);
}

void Bar::B_AddToBar() {
    if (inChallenge() || BarFull->activeSelf()) return;
    showProgress();
    // While salioTirosGratis is set a full bar stays unopened. The points remain at the limit, so
    // a later call opens it.
    if (points() == currentLimit && !GameData::data->salioTirosGratis) OnBarFull();
}

void Bar::OnBarFull(bool /*onlyGoToCollect*/) {
    if (myBarType == Zone::lobby) return BarFull->show();

    ManagerSounds::instance->PlayExtraChanel(GameSounds::aplauseBonus);
    // The mark is kept in the profile, so start finds it and opens the full bar again when the
    // machine is next entered.
    if (!chestsCanBeSaved()) profile().SetOnlyGoToCollect(1);
    if (profile().OnlyGoToCollect() != 0) return BarFull->show();

    if (!thisChestFillsMax()) {
        BarFull->show();
        buttonSaved->show();
    } else {
        // Chests sent to the lobby and left there count as saved too, so this may be the first the MAX chest knows.
        unlockMaxChest();
    }
    if (maxChestStage() == 0) return;
    maxChest->ActiveMAXChest();
    // The chest that fills the MAX chest saves itself, once however often the bar is found full.
    if (chestsTowardMax() + 1 == maxChestSize()) addSavedChest();
}

void Bar::B_SaveChest() {
    if (!buttonSaved->activeSelf() || GameManager::gameManager->leaving()) return;
    // Hiding the button comes first because its visibility is the guard above: a second touch
    // finds it hidden and saves nothing more.
    buttonSaved->hide();
    maxChest->OffMaxIncentive();
    maxChest->bubbleBonusManager->BubbleBonusOff();
    addSavedChest();
    profile().SubirSession();
    B_CollectAward();
    GameManager::gameManager->ResetCurrentGame();
    unlockMaxChest();
    // The count is raised before the test, so the first save loads an ad, the second shows it, the
    // third loads again.
    ++countSavedChestInCurrentSession % 2 == 1 ? profile().LoadAd() : profile().ShowAd();
}

void Bar::B_GoToCollect() {
    GameManager& game = *GameManager::gameManager;
    if (game.leaving()) return;
    if (GameData::data->ThereAreBonusOrFreeGames()) return game.WaitUntilExtraGameEnds();
    profile().AdvanceGoToCollect();
    profile().ShowAd();
    game.B_backScene();
}

void Bar::B_CollectAward() {
    // In the lobby the points stay while saved chests remain; in a machine they are always
    // cleared.
    if (myBarType == Zone::InGame || savedChests() == 0) profile().SetSpinPoints(0);
    if (myBarType == Zone::lobby) counterChestsSaved->object().hide();
    ResetBar();
}

void Bar::ResetBar() {
    showProgress();
    comunBar->show();
    BarFull->hide();
}

}  // namespace vellorin
