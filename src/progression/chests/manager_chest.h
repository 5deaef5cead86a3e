// The service through which every chest is opened. It loads the chest's screen by name, hides the scene while the
// screen is shown and brings the scene back when the screen has paid. One service outlasts all scenes and shows one
// chest at a time; a chest asked for meanwhile waits its turn.
//
// A screen credits nothing until it is collected. So a caller leaves its claim to the chest (a purchase, a salary, a
// full bar) standing, and settles it in `onPaid`. That step runs once, just before the credit and in the same frame:
// wherever the game is killed, either both are stored or neither. It can outlive its scene, so it captures only Refs.
#pragma once

#include <deque>

#include "platform/behaviour.h"
#include "profile/machines.h"
#include "progression/characters/character_card.h"
#include "progression/chests/chests.h"
#include "progression/chests/off_on_objects.h"

namespace vellorin {

// The names by which the screens are loaded.
namespace chestScreen {
inline constexpr std::string_view spin = "SpinChest";
inline constexpr std::string_view line = "LineChest";
inline constexpr std::string_view characters = "CharacterChests";
inline constexpr std::string_view dobleBonus = "DobleBonusChest";
inline constexpr std::string_view simple = "StoreSimpleChest";
inline constexpr std::string_view specialOffers = "StoreSpecialOffersChest";
inline constexpr std::string_view work = "WorkCharacterChest";
}  // namespace chestScreen

// On the root of a chest's screen: points at the child that carries the chest's own behaviour.
class ChestsController : public Behaviour {
public:
    Ref<Object> mainScript;
};

class ManagerChest : public Behaviour {
public:
    static inline Ref<ManagerChest> instance;

    TheScene currentScene = TheScene::SceneTheLobby;
    Ref<Object> fatherGo;  // the parent of the screens

    // A chest won by playing: the spin, line, welcome, double-bonus and MAX chests.
    void PayChest(Chests kind, Action onPaid = {});
    // A chest of the store. `inGame`: a machine opens it, so a character chest uses the machine's sounds.
    void PayStoreChest(Chests kind, bool inGame, Action onPaid = {});
    // The salary of a character whose work is over.
    void PayWorkChest(CharacterCard& theCard, Action onPaid = {});

    bool showingChest() const { return static_cast<bool>(currentReferenceChest); }

    // For the screens. Runs the caller's step and answers true the first time it is asked for the chest on show.
    bool beginPayment(const Object& screenPart);
    void FinishChest(bool withAds);
    void FinishChestAndOnMainCanvas() { FinishChest(false); }
    // The double-bonus chest pays nothing itself: its prize joins the bonus game that waits behind it.
    void FinishChestButSendData(int diamants, int money, int stars);
    // Shows the lobby's panel, which the welcome chest has kept waiting.
    void OpenLobbyFirstTimeGameInit();

    void ActualizeScene(TheScene newScene);

    void start() override;

private:
    struct Request {
        std::string_view screen;  // empty: the kind opens nothing
        std::function<void(Object& mainScript)> prepare;
        Action onPaid;
        bool creaks = true;  // opens with the sound of a chest
    };

    static Request gameChest(Chests kind);
    static Request storeChest(Chests kind, bool inGame);
    void ask(Request request, Action onPaid);
    void LoadAndPay(Request request);
    void closeScreen();
    void carryOn();
    void SceneCurrentOff();
    void SceneCurrentOn();

    Ref<Object> currentReferenceChest;
    Ref<OffOnObjects> offOn;
    std::deque<Request> waiting_;
    Action onPaid_;
    bool paid_ = false;
};

}  // namespace vellorin
