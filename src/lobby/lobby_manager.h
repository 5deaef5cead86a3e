// The controller of the lobby. It opens the game with the welcome chest or the lobby panel, keeps the currency bars
// true and sends the player to a machine. Each time the panel comes up, the main character gives at most one hint: a
// fixed tutorial in the first four sessions, a rota of reminders from then on (lobby_hints.cpp).
#pragma once

#include <string_view>
#include <vector>

#include "presentation/informative_bar.h"
#include "profile/user_data.h"
#include "profile/watch.h"
#include "progression/characters/character_main_card.h"

namespace vellorin {

class Bar;
class LevelUp;
class NotificationScheduler;
class SellUp;
class Store;

class LobbyManager : public Behaviour {
public:
    // The name of its object, by which others find it.
    static constexpr std::string_view objectName = "Canvas - LobbyManager - On";
    // Null in a machine, and while a chest hides the lobby.
    static LobbyManager* find() { return findBehaviour<LobbyManager>(objectName); }

    Ref<Object> theLobby;  // the panel
    Ref<Object> challengeMenu;
    Ref<Store> theStore;
    Ref<SellUp> popUpSellUp;
    Ref<NotificationScheduler> notification;
    Ref<CharacterMainCard> characterMainCard;
    std::vector<Ref<InformativeBar>> informativesBar;
    std::vector<Ref<Object>> buttonStore;
    Ref<Object> buttonMoreSlots, buttonMoreSlotsOff;  // the carousel's show-and-hide switch, and its locked look
    Ref<Object> handTutoSlot, handTutoVerMas, handTutoChestSpin, handTutoLevelUp, handTutoDailyGoals,
        handTutoCharacters;
    Ref<LevelUp> nivelSlotContainer;  // any tile: all have the same prices
    Ref<Bar> spinBar;
    Ref<Watch> dailyGoalsWatch;
    Ref<Object> finalTransition;
    Ref<Object> eventSystem;

    // For developers: start with nothing shown, or at a chosen session and spin.
    bool noPrenderNada = false;
    bool OnDebug = false;
    Session DebugCurrentSession = Session::Session1;
    int debugCurrentTiro = 0;

    void B_ActiveLobby();
    void ResetTheLobby();
    void IhaveRaisenTheLevel();
    void UpdateAllBarsGui();
    // Pauses all input for a moment.
    void StopEventSystem();
    // Shows the wait for new daily goals if there is one. Call it again when the goals have changed.
    void DailyGoalsCheck();
    void ActiveButtons();
    // The answer to a control that needs a machine of level 3.
    void CuandoTocasElbotonDelSlotYNoPodes();

    // Shows the store in place of the panel, on one of the tabs of `storeTab`.
    void b_StoreOpen(int currentTag);
    void b_StoreClose();

    void EnterInTheGame(TheScene scene);
    void b_LoadGameScene();
    void PayChestSpin();
    // Clears the points of a full spin chest.
    void SubirDeSession();
    // The free store gift that the completed chests have earned, if one is due.
    Gifts CheckPayGift();

    void b_PlaySoundCloseMenu();
    void b_PlaySoundClickLevel();
    // The player agrees to rate the game.
    void b_GoToComment();
    void B_ExitGame() { engine().quit(); }
    void b_CloseGame() { B_ExitGame(); }

    void B_CheckBuySlot(std::string_view slot);
    void NotificationPanelHasFinished();
    // Calls off a hand that is about to appear.
    void B_EraseCurrentCorrutine() { currentCorrutine.cancel(); }

    void start() override;
    void onDisable() override;

private:
    bool takeUpChallenge();
    void ActualizeData();
    void CheckWhatIHaveToPutOn();
    void DiaryBonusWatch_TimeHasFinished();
    void openEarnedButtons();
    void clearPaidSpinChest();

    void SetLobby();
    void ActiveLaRosca();  // the rota of reminders
    void ActiveTutoSpinChest();
    void ActiveTutoEnterInTheSlot();
    void welcome();
    void remindLevelUp(bool inTheRota);
    void teachWork();
    void teachSilver();
    void remind(const Localized& line, Object& hand);
    // Uses up a reminder's turn once its line has been seen. A panel over the lobby keeps the turn for a later visit.
    void passTurnIfSeen(const StoredInt& due, const Localized& words);
    bool CheckRememberLevelUp() const;
    Wait WaitAndActive(Seconds waitTime, Object& GoToActive);

    Session mySessionActual = Session::Session1;
    int myTirosActual = 0;
    TheScene sceneToLoad = TheScene::SceneTheLobby;
    bool oneRoscaActivated = false;  // a reminder has been given in this visit
    Wait currentCorrutine, inputPause_, refusalPause_;
};

}  // namespace vellorin
