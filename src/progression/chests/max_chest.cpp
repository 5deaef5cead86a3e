/*
 * Shows the MAX chest half a second after the bar calls for it, as a collect button when enough
 * chests are saved or else as a count of how far it has come. `ActiveMAXChest` starts the wait,
 * `reveal` chooses between the two, and `B_Collect` hands the chest to ManagerChest. The step run
 * at payment settles the claim and gives control back to the bar.
 */
#include "progression/chests/max_chest.h"

#include "profile/manager_sounds.h"
#include "profile/user_data.h"
#include "progression/chests/bubble_stars.h"
#include "progression/chests/manager_chest.h"
#include "progression/chests/spin_points.h"
#include "slot/game_data.h"
#include "slot/game_manager.h"

namespace vellorin {

void MaxChest::ActiveMAXChest() {
    offAll = false;
    revealIsDue_ = true;
    object().show();
    revealSoon();
    if (!thisChestFillsMax()) return;
    counterMAX->object().hide();
    playSound(GameSounds::maxChest);
}

// Runs from `ActiveMAXChest` and on every enable, so a reveal cut short by hiding starts its wait
// anew. Cancelling first keeps two waits from running at once.
void MaxChest::revealSoon() {
    reveal_.cancel();
    if (revealIsDue_) reveal_ = after(0.5s, [this] { reveal(); });
}

void MaxChest::reveal() {
    // Cleared first, so that a later enable does not reveal the chest again.
    revealIsDue_ = false;
    thisChestFillsMax() ? ShowButton() : ShowMaxIncentive();
    if (maxStageLightsStar()) bubbleBonusManager->StartBubbleBonus();
}

void MaxChest::ShowMaxIncentive() {
    OffAllMessage();
    if (offAll) return;
    textCount->text = std::to_string(chestsTowardMax()) + "/" + std::to_string(maxChestSize());
    const int stage = maxChestStage();
    // Stage 1 shows the first message, stage 2 the second, stages 3 and 4 the last two; stage 0
    // shows none.
    message[0]->setActive(stage == 1);
    message[1]->setActive(stage == 2);
    message[2]->setActive(stage > 2);
    message[3]->setActive(stage > 2);
    content->show();
    counterMAX->object().show();
    counterMAX->enable();
    if (stage == topMaxStage) showTopPay();
}

void MaxChest::OffAllMessage() {
    for (const auto& each : message) each->hide();
}

// `offAll` stays set until the next `ActiveMAXChest`, and holds back any `ShowMaxIncentive` called
// before then.
void MaxChest::OffMaxIncentive() {
    offAll = true;
    revealIsDue_ = false;
    object().hide();
    content->hide();
    counterMAX->object().show();
}

void MaxChest::ShowButton() {
    ButtonCollect->show();
}

void MaxChest::B_Collect() {
    GameManager& game = *GameManager::gameManager;
    if (maxChestStage() == 0 || game.leaving() || !object().activeInHierarchy()) return;
    if (GameData::data->ThereAreBonusOrFreeGames()) return game.WaitUntilExtraGameEnds();
    // More chests saved than the chest holds show it full beside a bar that still fills, and so while the reels turn.
    // Its collect waits until the spin is over: the lesson's shade that follows it would cover what the spin brings.
    if (!GameData::data->atRest()) return;
    game.OffChatCharacter();
    playSound(GameSounds::openChest);
    // Whether a star is due is read now, since settling moves the stage on. Settling comes before
    // the test of `self`: the claim must be closed even if this machine's scene is gone.
    ManagerChest::instance->PayChest(maxChestKind(), [self = Ref(*this), lightsStar = maxStageLightsStar()] {
        settleMaxChest();
        if (!self) return;
        self->myBar->autoActiveMaxChest = lightsStar;
        self->CollectAndSaveChest();
    });
}

void MaxChest::CollectAndSaveChest() {
    GameManager::gameManager->spinChestCollectNowMessage = true;
    OffAllMessage();
    object().hide();
    ButtonCollect->hide();
    myBar->OnBarFull(true);
}

void MaxChest::ReActiveMaxChestAfterStarPayed() {
    myBar->counterChestsSaved->object().hide();
    ShowMaxIncentive();
    object().show();
}

void MaxChest::showTopPay() {
    ultraMaxText->text = "+ " + std::to_string(BubbleStars::topPayShown());
}

void MaxChest::UpdatePriceToPay() {
    showTopPay();
    tween(ultraMaxText->object()).punchScale(Vec3::all(1.5f), 1s, 1, 1);
    // The wait matches the punch, so the message comes as the animation ends.
    after(1s, [] { GameManager::gameManager->MessagePayNow(); });
}

}  // namespace vellorin
