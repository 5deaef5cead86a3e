/*
 * Assembles the lobby in a single pass: buildLobby creates the layers, puts references to them in
 * a LobbyScene and hands that record to one building function after another. The pieces leave
 * references in the record or in the LobbyManager, and later pieces read them, so the order of the
 * calls matters. The balances must exist before a panel repeats them, and the carousel before the
 * hands are placed. Pop-ups join the menu through connectToMenu. Once the lobby runs, a small
 * behaviour silences the character under open panels, and the closing curtain leads on to the game
 * scene.
 */
#include "scenes/lobby/lobby_scene.h"

#include <algorithm>
#include <utility>

#include "platform/animator.h"
#include "presentation/sequencers.h"
#include "presentation/use_giroscope.h"
#include "profile/user_data.h"
#include "scenes/chests/spin_bars.h"
#include "scenes/machine/themes.h"
#include "scenes/persistent.h"
#include "scenes/store/store_scene.h"
#include "scenes/tuning.h"
#include "scenes/widgets/characters.h"
#include "scenes/widgets/counters.h"
#include "scenes/widgets/effects.h"
#include "scenes/widgets/flourishes.h"

namespace vellorin {
namespace {

void addBackground(Object& root) {
    Object& background = group(root, "Lobby background");
    // Takes the picture from the image just made, so Standby holds the very one on display and its
    // name is written once.
    root.add<Standby>().pictures = {image(background, "lobby/background").picture};
    // The glints hang in front of the hall, and shift with the tilt of the device.
    Object& glints = particles(background, fx::twinkles({1500, 620}, 22)).object();
    // Only the glints are moved; the picture of the hall stays still behind them.
    background.add<UseGiroscope>().moveThis = glints;
}

void addTopBar(LobbyScene& lobby) {
    constexpr float y = 318;
    constexpr float plusButton = 34;
    lobby.coins = currencyBar(lobby.panel, Consumibles::money, {.at = {-495, y}, .size = {250, 52}}, plusButton);
    lobby.diamonds = currencyBar(lobby.panel, Consumibles::diamond, {.at = {-235, y}, .size = {210, 52}}, plusButton);
    lobby.stars = currencyBar(lobby.panel, Consumibles::star, {.at = {305, y}, .size = {150, 52}});
    // Assigns the whole list, so this must come before repeatBalances, which appends to it; run
    // afterwards, it would drop the repeated bars.
    lobby.manager.informativesBar = {lobby.coins, lobby.diamonds, lobby.stars};
    image(lobby.panel, "ui/logo", {.at = {50, 304}, .scale = 0.62f});
    // Runs 110 units to either side of x = 50, the centre of the logo.
    runningGlint(lobby.panel, {-60, 304}, {160, 304});
}

void addRateAnswers(LobbyScene& lobby, CharacterMainCard& character, Object& balloon) {
    constexpr Localized rate{.es = "¡Claro!", .pt = "Claro!", .en = "Sure!"};
    constexpr Localized later{.es = "Luego", .pt = "Depois", .en = "Later"};
    Object& answers = row(balloon, {.at = {0, -30}, .gap = 10});
    character.buttonInChat = button(answers, "b_GoToComment", style::confirm, rate, {.size = {145, 64}})
                                 .onTap(lobby.manager, &LobbyManager::b_GoToComment)
                                 .object();
    character.buttonInChat2 = button(answers, "CloseRatePrompt", style::plain, later, {.size = {145, 64}})
                                  .onTap(character, &CharacterMainCard::OffChat, 0s)
                                  .onTap(lobby.sounds, &ManagerSounds::b_PlayButtonOkSound)
                                  .object();
    // Both answers start hidden, so a balloon that asks nothing carries no buttons until they are
    // turned on.
    character.buttonInChat->hide();
    character.buttonInChat2->hide();
}

// While a panel is up the character holds its tongue: its balloon would peek out from behind the panel. What it was
// saying then is dropped rather than left to come back when the panel closes. A panel is told by the shade that
// stops the touches around it.
class QuietUnderPanels : public Behaviour {
public:
    QuietUnderPanels(Object& panels, Object& chat, Object& balloon) : panels_(panels), chat_(chat), balloon_(balloon) {}

    void update() override {
        // Looks only at direct children of the layer. Being active is not enough: the layer also
        // holds helpers such as "Batch count", which would otherwise silence the character for
        // good. With no children the result is false and the chat stays on.
        const bool covered = std::ranges::any_of(
            panels_->children(), [](const auto& panel) { return panel->activeSelf() && panel->touchable(); });
        // Written on every update, so hiding `chat` from elsewhere lasts only until the next one;
        // to silence a single remark, hide the balloon. Because the balloon is hidden by its own
        // switch as well, turning `chat` back on does not bring it back.
        chat_->setActive(!covered);
        if (covered) balloon_->hide();
    }

private:
    Ref<Object> panels_, chat_, balloon_;
};

void addMainCharacter(LobbyScene& lobby) {
    auto& character = mainCharacter(lobby.panel, Whereabouts::lobby, {.at = {-480, -45}, .scale = 1.02f});
    lobby.manager.characterMainCard = character;
    Object& chat = group(lobby.panel, "Chat");
    Object& balloon = chatBalloon(character, chat, Tail::down, {-466, 150}, 330);
    addRateAnswers(lobby, character, balloon);
    // Sits on the panel and not on `chat`, because it switches `chat` off and must keep updating
    // to switch it on again.
    lobby.panel.add<QuietUnderPanels>(lobby.screens, chat, balloon);
}

void addMenuShelf(LobbyScene& lobby) {
    image(lobby.panel, "ui/hud", {.at = {220, -334}, .size = {836, 100}});
    // Follows the menu entry: {385, -292} plus {0, 68} puts the countdown at {385, -224}. It uses
    // the same length of time as the countdown inside the daily goals panel, and the two should
    // stay equal.
    const Vec2 overDailyGoals = menu::dailyGoals.at + Vec2{0, 68};
    lobby.manager.dailyGoalsWatch = countdown(lobby.panel, tuning::dailyGoalsHours, {.at = overDailyGoals});
}

void addHands(LobbyScene& lobby) {
    LobbyManager& manager = lobby.manager;
    Object& hands = group(lobby.panel, "Hands");
    manager.handTutoSlot = hand(hands, "handTutoSlot", lobbyPlace::carousel + Vec2{40, -110});
    // Reads the arrow's position from the finished carousel, so addCarousel must have run. The
    // value is local to the arrow's parent, which therefore has to share its origin with this
    // group.
    manager.handTutoVerMas = hand(hands, "handTutoVerMas", lobby.carousel->buttonRight->position.xy());
    manager.handTutoLevelUp = hand(hands, "handTutoLevelUp", lobbyPlace::carousel + Vec2{120, -236}, 30);
    manager.handTutoChestSpin = hand(hands, "handTutoChestSpin", lobbyPlace::spinChest + Vec2{110, 10}, 110);
    manager.handTutoCharacters = hand(hands, "handTutoCharacters", menu::characters.at + Vec2{10, 20}, 130);
    manager.handTutoDailyGoals = hand(hands, "handTutoDailyGoals", menu::dailyGoals.at + Vec2{10, 20}, 130);
    // The carousel and the manager refer to the same hand, so hiding it through one hides it for
    // both.
    lobby.carousel->handTuto = manager.handTutoSlot;
}

void addCurtains(LobbyScene& lobby) {
    Object& curtain = closingCurtain(lobby.root);
    // The change of scene hangs on the curtain's animation reaching curtainTime, so without the
    // curtain running this call never comes.
    curtain.get<Animator>()->at(curtainTime).subscribe(lobby.manager, &LobbyManager::b_LoadGameScene);
    lobby.manager.finalTransition = curtain;
    // The machine's largest pictures are read while the curtain closes.
    auto& ahead = curtain.add<Standby>();
    // The slot is read when the curtain is enabled, not while building, since the player may pick
    // another machine in between.
    curtain.add<ActiveEventOnEnabled>().eventToActive.subscribe(ahead, [&ahead] {
        // With no machine selected there is no theme to look up, and the list of pictures is left
        // as it was.
        if (!isMachine(profile().currentSlot)) return;
        const Theme& theme = themeOf(profile().currentSlot);
        ahead.pictures = {theme.picture("background"), theme.picture("frame")};
    });
    openingCurtain(lobby.root);
}

}  // namespace

Button& menuButton(LobbyScene& lobby, std::string name, const MenuEntry& entry) {
    auto& added = group(lobby.panel, std::move(name), {.at = entry.at, .size = {116, 124}}).add<Button>();
    image(added.object(), entry.picture, {.at = {0, 8}});
    // Twice the distance to the right edge, less 8, keeps a centred caption on the screen, with
    // 160 as the cap. If half the screen were 640, an entry at x = 580 would get 112 and one at
    // -110 the full 160. The left edge is not considered.
    const float room = std::min(160.f, 2 * (screenSize.x / 2 - entry.at.x) - 8);
    caption(added.object(), entry.name, text::number.sized(20), {.at = {0, -50}, .size = {room, 28}});
    // Captures the manager and looks the hands up at the tap, because addHands runs after the menu
    // buttons are made; references copied here would still be empty.
    return added.onTap([&manager = lobby.manager] {
        manager.b_PlaySoundCloseMenu();
        manager.handTutoCharacters->hide();
        manager.handTutoDailyGoals->hide();
    });
}

void connectToMenu(LobbyScene& lobby, const Popup& panel, const std::string& name, const MenuEntry& entry) {
    menuButton(lobby, "Open" + name, entry).onTap(panel.root, &Object::show);
    // Adds just the sound to the cross; hiding the panel is not wired here.
    closeButton(panel, "Close" + name).onTap(lobby.manager, &LobbyManager::b_PlaySoundCloseMenu);
}

// Lays copies exactly over the originals by reusing their local position and size, so the shade
// needs the same origin as the lobby panel. The copies get no plus button, and they join
// informativesBar so that the manager reaches them along with the originals.
void repeatBalances(LobbyScene& lobby, Object& shade) {
    for (const auto& original : {lobby.coins, lobby.diamonds}) {
        const Object& plate = original->object();
        lobby.manager.informativesBar.emplace_back(
            currencyBar(shade, original->myConsumible, {.at = plate.position.xy(), .size = plate.size}));
    }
}

void buildLobby(Object& root, GameExtras extras) {
    // Must come first: the record below dereferences the ManagerSounds found on the root.
    addSceneServices(root, TheScene::SceneTheLobby, "music/lobby");
    addBackground(root);
    Object& canvas = group(root, std::string(LobbyManager::objectName));
    // The panel starts hidden while the manager sits on its parent, so the manager is active
    // before the lobby appears. The balances and the carousel start as empty references, to be
    // filled by the functions that build them.
    LobbyScene lobby{.root = root,
                     .panel = hiddenGroup(canvas, "Lobby"),
                     .screens = group(root, "Canvas - Main"),
                     .manager = canvas.add<LobbyManager>(),
                     .sounds = *root.get<ManagerSounds>()};
    lobby.manager.theLobby = lobby.panel;
    lobby.manager.eventSystem = group(root, "EventSystem").add<InputGate>().object();

    addTopBar(lobby);
    addCarousel(lobby);
    addMainCharacter(lobby);
    addMenuShelf(lobby);
    addSpinBar(lobby);
    addCollection(lobby);
    addChallenges(lobby);
    addDailyGoals(lobby);
    addMachineGoals(lobby);
    addGifts(lobby);
    addVipCard(lobby);
    addOptions(lobby);
    addCommerce(lobby);
    if (extras.debugPanel) addDebugSwitch(lobby);
    addHands(lobby);
    addCurtains(lobby);

    // Last on the panel, so that all else is enabled by the time the hint is chosen.
    group(lobby.panel, "Hints")
        .add<ActiveEventOnEnabled>()
        .eventToActive.subscribe(lobby.manager, &LobbyManager::B_ActiveLobby);
}

}  // namespace vellorin
