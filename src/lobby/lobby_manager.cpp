/*
 * Prepares the lobby when its scene starts and then hands over either to a stored challenge, to
 * the welcome chest or to the panel. B_ActiveLobby refreshes everything on the panel and ends in
 * SetLobby, which picks the hint. Session and spin are read from copies that ActualizeData takes
 * from the profile, so it must follow each change to them. Leaving for a machine takes two steps:
 * EnterInTheGame notes the scene and shows the transition, and b_LoadGameScene loads the noted
 * scene.
 */
#include "lobby/lobby_manager.h"

#include <algorithm>
#include <utility>

#include "build_settings.h"
#include "lobby/lobby_keys.h"
#include "profile/manager_sounds.h"
#include "profile/scene_controller.h"
#include "progression/chests/bar.h"
#include "progression/chests/manager_chest.h"
#include "progression/chests/spin_points.h"
#include "store/iap_manager.h"
#include "store/notification_scheduler.h"
#include "store/sell_up.h"
#include "store/store.h"

namespace vellorin {
namespace {

constexpr int levelForMoreSlots = 3;
constexpr int chestsBetweenGifts = 5;
constexpr int coinGiftsBeforeTheVip = 4;

constexpr Localized needLevel{.es = "Necesitas nivel 3", .pt = "Você precisa do nível 3", .en = "You need level 3"};
constexpr Localized winStars{.es = "Gana estrellas y sube de nivel el tragamonedas",
                             .pt = "Ganhe estrelas e suba de nível no Slot",
                             .en = "Win stars and level up the Slot"};
constexpr Localized thanks{.es = "¡Muchas gracias!", .pt = "Muito obrigado!", .en = "Thanks a lot!"};

}  // namespace

void LobbyManager::start() {
    // When a stored challenge is taken up the scene is about to change, so no ad, gift or panel is
    // prepared.
    if (takeUpChallenge()) return;
    profile().challenges->returnSpinPoints();
    profile().LoadAd();
    if (profile().CurrentSession() != Session::Session1) profile().ShowAd();
    // The flag is set as it is read, so the notifications are scheduled only by the first start
    // that gets here while the profile keeps it.
    if (!std::exchange(profile().oneNotification, true)) notification->ScheduleCustom();
    IAPManager::instance->theStore = theStore;
    IAPManager::instance->sellUp = popUpSellUp;
    // CheckPayGift moves the saved counters when it grants something, so it must not be asked
    // while an earlier gift is uncollected: that gift would be overwritten.
    if (profile().AreThereGiftToCollect() == Gifts::None) profile().SetAreThereGiftToCollect(CheckPayGift());
    DailyGoalsCheck();
    if (noPrenderNada) return;
    // The chosen values go into the profile before ActualizeData copies them; set later, they
    // would not affect what is shown first.
    if (OnDebug) {
        profile().SetCurrentSession(DebugCurrentSession);
        profile().SetCurrentTiros(debugCurrentTiro);
    }
    ActualizeData();
    CheckWhatIHaveToPutOn();
}

// Back from a challenge, it is over. At the game's start, one that a closed game left under way is played on, and the
// lobby only leads into its machine.
bool LobbyManager::takeUpChallenge() {
    Challenges& challenges = *profile().challenges;
    if (challenges.playingChallenge) {
        challenges.endInPlay();
        return false;
    }
    if (!challenges.takeUpStored()) return false;
    // Read only after takeUpStored has succeeded, since inPlay is dereferenced without a test.
    // Both slots are set, so the focus and the last machine entered agree.
    profile().currentSlot = profile().prevSlot = challenges.inPlay()->machine;
    EnterInTheGame(challenges.playingThisScene);
    return true;
}

// A chest that hides the lobby drops its waits, and the pause must not outlive its own.
void LobbyManager::onDisable() {
    eventSystem->show();
}

void LobbyManager::ActualizeData() {
    mySessionActual = profile().CurrentSession();
    myTirosActual = profile().currentTiros();
}

void LobbyManager::CheckWhatIHaveToPutOn() {
    // Once a card of the welcome hand is collected the hand is never dealt again, though the game be closed before
    // the first spin; closed before that collect, the game offers it anew.
    const bool newPlayer = mySessionActual == Session::Session1 && myTirosActual == 0 &&
                           profile().OnlyGoToCollect() != 1 && !profile().ownsACard();
    // The exchange runs only for a new player, thanks to the short circuit, so the flag is not
    // used up by others. A second pass with the flag set shows the panel instead of paying again.
    if (newPlayer && !std::exchange(profile().theInitialAwardHaveBeenPaid, true)) {
        ManagerChest::instance->PayChest(Chests::InitialWelcomeCharacterChest);
    } else {
        theLobby->show();
    }
}

void LobbyManager::B_ActiveLobby() {
    ResetTheLobby();
    theLobby->show();
    ActualizeData();
    UpdateAllBarsGui();
    DailyGoalsCheck();
    openEarnedButtons();
    characterMainCard->CopyCharacter(*profile().MainCurrentCharacter());
    // Comes last because it reads the copies renewed above and speaks through the character just
    // set.
    SetLobby();
}

void LobbyManager::ResetTheLobby() {
    // Hiding the hands is not enough: a wait still running would bring one up afterwards.
    B_EraseCurrentCorrutine();
    for (const auto& hand : {handTutoSlot, handTutoLevelUp, handTutoChestSpin}) hand->hide();
    characterMainCard->OffChat();
}

void LobbyManager::IhaveRaisenTheLevel() {
    ResetTheLobby();
    openEarnedButtons();
}

void LobbyManager::UpdateAllBarsGui() {
    for (const auto& bar : informativesBar) bar->UpdateGui();
}

void LobbyManager::StopEventSystem() {
    eventSystem->hide();
    // A second call restarts the pause instead of letting the first wait end it early: calls at 0
    // and 0.2 seconds give input back at 0.52, not at 0.32.
    inputPause_.cancel();
    inputPause_ = after(0.32s, [this] { eventSystem->show(); });
}

void LobbyManager::DailyGoalsCheck() {
    const bool waiting = profile().AllGoalsHasBeenPaid();
    // Leaving before subscribing lets this be called any number of times with at most one
    // subscription, and drops it when there is no wait.
    dailyGoalsWatch->TimeHasFinished.leave(*this);
    if (waiting) {
        dailyGoalsWatch->StartWatch(watchName::dailyGoals);
        dailyGoalsWatch->TimeHasFinished.subscribe(*this, &LobbyManager::DiaryBonusWatch_TimeHasFinished);
    }
    dailyGoalsWatch->object().setActive(waiting);
}

void LobbyManager::DiaryBonusWatch_TimeHasFinished() {
    dailyGoalsWatch->TimeHasFinished.leave(*this);
    // The panel's own countdown may have brought the goals back already, and some may be done again.
    if (profile().AllGoalsHasBeenPaid()) {
        for (int goal = 0; goal < dailyGoal::count; ++goal) profile().ResetGoal(goal);
    }
    dailyGoalsWatch->object().hide();
}

void LobbyManager::openEarnedButtons() {
    for (const MachineRow& machine : machines) {
        // One machine at level 3 or above is enough to open the buttons.
        if (profile().GetMyLevel(machine.slot) >= levelForMoreSlots) ActiveButtons();
    }
}

void LobbyManager::ActiveButtons() {
    for (const auto& button : buttonStore) button->show();
    buttonMoreSlots->show();
    buttonMoreSlotsOff->hide();
}

void LobbyManager::CuandoTocasElbotonDelSlotYNoPodes() {
    playSound(MenuSounds::itCanNot);
    if (refusalPause_.pending()) return;
    // An empty wait used as a timer: for 4 seconds further touches give only the sound, and the
    // lines are not queued again.
    refusalPause_ = after(4s, [] {});
    characterMainCard->OffChat();
    characterMainCard->DoChat(needLevel);
    characterMainCard->DoChat(winStars);
    characterMainCard->OffChat(8s);
}

void LobbyManager::b_StoreOpen(int currentTag) {
    theStore->SetTag(currentTag);
    theStore->object().show();
    theLobby->hide();
    b_PlaySoundCloseMenu();
}

void LobbyManager::b_StoreClose() {
    theStore->object().hide();
    theLobby->show();
    b_PlaySoundCloseMenu();
    if (mySessionActual == Session::Session7) handTutoSlot->show();
}

void LobbyManager::EnterInTheGame(TheScene scene) {
    sceneToLoad = scene;
    finalTransition->show();
    b_PlaySoundClickLevel();
}

void LobbyManager::b_LoadGameScene() {
    SceneController::instance->ChangeScene(sceneToLoad);
}

void LobbyManager::PayChestSpin() {
    // With the lobby out of view nothing is paid and the points are left as they are.
    if (!object().activeInHierarchy()) return;
    ManagerChest& chests = *ManagerChest::instance;
    // The game was closed on a full MAX chest, which paying the saved chests would empty.
    if (maxChestEarned()) chests.PayChest(maxChestKind(), settleMaxChest);
    // The chest may finish after this lobby is gone, so the callback holds a Ref and tests it
    // before use.
    chests.PayChest(Chests::SpinsChest, [lobby = Ref(*this)] {
        if (lobby) lobby->clearPaidSpinChest();
    });
}

void LobbyManager::clearPaidSpinChest() {
    spinBar->B_CollectAward();
    // Such a chest is not among those just paid, and stays on the bar.
    if (!fullBarIsUndecided()) SubirDeSession();
}

void LobbyManager::SubirDeSession() {
    // Only an exactly full bar is emptied; points towards the next chest are kept.
    if (profile().SpinPoints() == spinsPerSession) profile().SetSpinPoints(0);
    ActualizeData();
}

// Not a mere query: a granted gift moves the saved mark and count. From the default mark of 12, 12
// chests give nothing, while 13 give a gift and set the mark to 18, so the next comes at 19. The
// saturating sum keeps a huge count from overflowing.
Gifts LobbyManager::CheckPayGift() {
    const int chests = profile().CantidadDeCofresCobrados();
    if (chests <= keys::giftDue.get()) return Gifts::None;
    keys::giftDue.set(saturatingAdd(chests, chestsBetweenGifts));
    keys::giftsPaid.add(1);
    // Gifts one to four are coins, of the VIP kind while either pass is active. The fifth sets the
    // count back to 0 and is TheVip.
    if (keys::giftsPaid.get() <= coinGiftsBeforeTheVip) {
        return profile().VIPPasaporte() || profile().VipPassportFree10Minutes() ? Gifts::VipCoins : Gifts::SimpleCoins;
    }
    keys::giftsPaid.set(0);
    return Gifts::TheVip;
}

void LobbyManager::b_PlaySoundCloseMenu() {
    playSound(MenuSounds::closeMenu);
}

void LobbyManager::b_PlaySoundClickLevel() {
    playSound(MenuSounds::buttonOk);
}

void LobbyManager::b_GoToComment() {
    // Without a store page nothing is opened, but the player still counts as having rated, and the
    // rota will not ask again.
    if (!build::storePage.empty()) device().openUrl(build::storePage);
    characterMainCard->OffChat();
    keys::rated.set(1);
    characterMainCard->DoChat(thanks, 0.6s);
}

}  // namespace vellorin
