/*
 * Turns a kind of chest into a request (a screen's name, a step that prepares it and the caller's
 * own step) and shows requests one at a time. `ask` loads a request at once or queues it. The
 * screen calls `beginPayment` before it credits, then a finishing call, which destroys it and
 * moves on to the next request. The scene comes back when the queue is empty.
 * `currentReferenceChest`, `onPaid_` and `paid_` all describe the chest on show and change
 * together when one is loaded.
 */
#include "progression/chests/manager_chest.h"

#include <utility>

#include "lobby/lobby_manager.h"
#include "platform/engine.h"
#include "profile/manager_sounds.h"
#include "progression/chests/characters_chest.h"
#include "progression/chests/simple_chest.h"
#include "progression/chests/special_offers.h"
#include "progression/chests/work_characters_chest.h"
#include "slot/bonus/doble_bonus_manager.h"
#include "slot/game_manager.h"

namespace vellorin {
namespace {

using Preparation = std::function<void(Object&)>;

// Captures by value, because the request may wait in the queue long after this call has returned.
Preparation hand(QualityCardCharacter quality, bool initial, bool inGame) {
    return [=](Object& script) { script.get<CharactersChest>()->InitCharacterChest(quality, initial, inGame); };
}

Preparation singlePrize(Chests kind) {
    return [kind](Object& script) { script.get<SimpleChest>()->InitChest(kind); };
}

// Compares enum values, so the MAX kinds must stay next to each other, from MaxChest1 to
// MillionChest1, with no other kind between.
bool isMaxChest(Chests kind) {
    return kind >= Chests::MaxChest1 && kind <= Chests::MillionChest1;
}

}  // namespace

// Looks for OffOnObjects on this same object; hiding and restoring the scene both go through it.
void ManagerChest::start() {
    offOn = object().get<OffOnObjects>();
    instance = this;
}

ManagerChest::Request ManagerChest::gameChest(Chests kind) {
    switch (kind) {
        case Chests::SpinsChest:
            return {.screen = chestScreen::spin};
        case Chests::LineChest:
            return {.screen = chestScreen::line};
        case Chests::InitialWelcomeCharacterChest:
            return {.screen = chestScreen::characters, .prepare = hand(QualityCardCharacter::bronze, true, false)};
        case Chests::DobleBonusChest:
            return {.screen = chestScreen::dobleBonus};
        default:
            // A store kind that arrives here gets an empty request, which opens nothing.
            if (!isMaxChest(kind)) return {};
            return {.screen = chestScreen::simple, .prepare = singlePrize(kind)};
    }
}

ManagerChest::Request ManagerChest::storeChest(Chests kind, bool inGame) {
    switch (kind) {
        case Chests::StoreSpecialOfferBronzeChest:
        case Chests::StoreSpecialOfferSilverChest:
        case Chests::StoreSpecialOfferGoldChest:
            return {.screen = chestScreen::specialOffers,
                    .prepare = [kind](Object& script) { script.get<SpecialOffers>()->StartPaySpecialOffer(kind); }};
        case Chests::StoreCharacterBronzeChest:
            return {.screen = chestScreen::characters, .prepare = hand(QualityCardCharacter::bronze, false, false)};
        case Chests::StoreCharacterSilverChest:
            return {.screen = chestScreen::characters, .prepare = hand(QualityCardCharacter::silver, false, inGame)};
        case Chests::StoreCharacterGoldChest:
            return {.screen = chestScreen::characters, .prepare = hand(QualityCardCharacter::gold, false, inGame)};
        default:
            // The MAX chests are in SimpleChest's prize table too, so `pays` alone would let them
            // through. A kind outside that table must stop here, since `InitChest` reads its entry
            // without a check.
            if (!SimpleChest::pays(kind) || isMaxChest(kind)) return {};
            return {.screen = chestScreen::simple, .prepare = singlePrize(kind)};
    }
}

void ManagerChest::PayChest(Chests kind, Action onPaid) {
    ask(gameChest(kind), std::move(onPaid));
}

void ManagerChest::PayStoreChest(Chests kind, bool inGame, Action onPaid) {
    ask(storeChest(kind, inGame), std::move(onPaid));
}

// The character is held by a Ref and tested when the screen is ready, as it may be gone after a
// wait in the queue. This screen opens without the chest's sound.
void ManagerChest::PayWorkChest(CharacterCard& theCard, Action onPaid) {
    const auto setWorker = [worker = Ref(theCard)](Object& script) {
        if (worker) script.get<WorkCharactersChest>()->SetWorker(*worker);
    };
    ask({.screen = chestScreen::work, .prepare = setWorker, .creaks = false}, std::move(onPaid));
}

void ManagerChest::ask(Request request, Action onPaid) {
    // Only the sound plays, and the caller's step is dropped without being run, so its claim stays
    // open.
    if (request.screen.empty()) return playSound(MenuSounds::openChest);
    request.onPaid = std::move(onPaid);
    // The queue is tested as well because no chest is on show while a finishing call runs between
    // two chests; a new request must not overtake those already waiting.
    if (showingChest() || !waiting_.empty()) {
        waiting_.push_back(std::move(request));
    } else {
        LoadAndPay(std::move(request));
    }
}

void ManagerChest::LoadAndPay(Request request) {
    if (request.creaks) playSound(MenuSounds::openChest);
    currentReferenceChest = engine().load(request.screen, *fatherGo);
    // A screen that fails to load is passed over: its step is not run, and the next request or the
    // scene follows.
    if (!currentReferenceChest) return carryOn();
    // Set before `prepare` hands control to the screen, so that its first payment finds the right
    // step and a clear flag.
    onPaid_ = std::move(request.onPaid);
    paid_ = false;
    SceneCurrentOff();
    if (request.prepare) request.prepare(*currentReferenceChest->get<ChestsController>()->mainScript);
}

// Climbs from the given part to the root of its screen. A part of any screen but the one on show
// is refused, and so is a second call for the same chest, so a double tap on collect pays once.
bool ManagerChest::beginPayment(const Object& screenPart) {
    const Object* screen = &screenPart;
    while (screen && screen != currentReferenceChest.get()) screen = screen->parent();
    // The screen is tested first: a call from another screen must not use up the payment of the
    // one on show.
    if (!screen || std::exchange(paid_, true)) return false;
    // Taken out of the member before it runs, so it cannot be run again from within itself.
    if (const Action step = std::exchange(onPaid_, {})) step();
    return true;
}

void ManagerChest::FinishChest(bool /*withAds*/) {
    if (!showingChest()) return;
    closeScreen();
    carryOn();
}

void ManagerChest::FinishChestButSendData(int diamants, int money, int stars) {
    if (!showingChest()) return;
    closeScreen();
    // The bonus game gets its prize after the screen is gone and before the next chest or the
    // scene appears.
    if (DobleBonusManager::instance) DobleBonusManager::instance->DobleBonusHasFinished(money, stars, diamants);
    carryOn();
}

// Needs a chest on show, because the reference is followed unchecked. It is cleared before the
// destruction, so `showingChest` is already false by then.
void ManagerChest::closeScreen() {
    std::exchange(currentReferenceChest, nullptr)->destroy();
    ManagerSounds::instance->StopLoopBar();
}

// The scene stays hidden from one chest to the next.
void ManagerChest::carryOn() {
    if (waiting_.empty()) return SceneCurrentOn();
    Request next = std::move(waiting_.front());
    waiting_.pop_front();
    LoadAndPay(std::move(next));
}

// Shows just the first child of the lobby's canvas, and does nothing when the canvas is absent or
// has no children.
void ManagerChest::OpenLobbyFirstTimeGameInit() {
    const Object* lobby = engine().scene().child(offOn->rutaLobbyCanvas);
    if (lobby && !lobby->children().empty()) lobby->children().front()->show();
}

// The scene is recorded at once, but the hiding is posted and asks again then whether a chest is
// on show. A chest that finishes in between leaves the new scene visible.
void ManagerChest::ActualizeScene(TheScene newScene) {
    currentScene = newScene;
    // A chest on show outlasts its scene, and the next scene waits behind it as this one did.
    engine().post(*this, [this] {
        if (showingChest()) SceneCurrentOff();
    });
}

void ManagerChest::SceneCurrentOff() {
    if (currentScene == TheScene::SceneTheLobby) {
        offOn->LoobyOff();
    } else {
        offOn->GameOff();
    }
}

// The bars and the credit are refreshed after the scene is back, as the chests may have changed
// the balances behind them.
void ManagerChest::SceneCurrentOn() {
    currentScene == TheScene::SceneTheLobby ? offOn->LoobyRestore() : offOn->GameRestore();
    if (LobbyManager* lobby = LobbyManager::find()) lobby->UpdateAllBarsGui();
    if (GameManager::gameManager) GameManager::gameManager->ActualiceTotalCredit();
}

}  // namespace vellorin
