// The machine tiles, the arrows that page through them, and the show that a new level gets.
#include "platform/animator.h"
#include "presentation/effect_manager_2d.h"
#include "presentation/enter_and_exit_effect.h"
#include "presentation/movers.h"
#include "presentation/sequencers.h"
#include "presentation/swip_detection.h"
#include "profile/manager_sounds.h"
#include "progression/machines/pop_up_notification.h"
#include "scenes/lobby/lobby_scene.h"
#include "scenes/machine/themes.h"
#include "scenes/tuning.h"
#include "scenes/widgets/effects.h"
#include "scenes/widgets/flourishes.h"

namespace vellorin {
namespace {

// Scale by distance from the middle tile: index 0 gets 1, index 1 gets 0.68, and index 2 and all
// later ones get 0.4, because addTile limits the index to the last grade.
constexpr std::array sizeGrades{1.f, 0.68f, 0.4f};
constexpr float neighbourDistance = 258;
constexpr float platesY = -228;

// Slides in when it is enabled, which at first it is not.
void addEntry(Object& target, Vec3 from) {
    auto& entry = target.add<EnterAndExitEffect>();
    entry.disable();
    // An offset rather than a place on the screen: {0, -40} for the level panel, {0, 30} for its
    // texts.
    entry.toAnimationPosition = from;
}

Object& drainingGlow(Object& poster, Color color) {
    return drainingSheen(poster, poster.size - Vec2{24, 24}, color, 1.1f).object();
}

// Needs tile.mySlot, which selects the picture, and sets tile.imageMain, whose size addTile uses
// for the cover.
void addPoster(LevelUp& tile) {
    Object& poster = pictureButton(tile.object(), "ClickEnterInTheGame", themeOf(tile.mySlot).picture("tile"))
                         .onTap(tile, &LevelUp::ClickEnterInTheGame)
                         .object();
    poster.get<Button>()->pressDepth = 0.03f;
    // Disabled so that the zoom does not run when the lobby is built. The tile can enable it
    // later.
    poster.add<SimpleZoomEffect>().disable();
    tile.imageMain = poster.get<Image>();
    tile.blackColor = rgb(0xb4a8d4);
    // Much darker than the tint above. wireLevelShow uses a heavier darkening on the neighbours
    // while the middle tile celebrates its new level.
    tile.heavyBlackColor = rgb(0x4a4066);
    tile.effectLevelUp = drainingGlow(poster, palette::gold.withAlpha(0.7f));
    tile.effectUnlokedThisSlot = drainingGlow(poster, palette::white.withAlpha(0.7f));
}

// "Play" is only an invitation: the whole poster takes the touch.
void addLevelPanel(LevelUp& tile, Object& controls) {
    Object& panel = group(controls, "Level");
    addEntry(panel, {0, -40});
    tile.containerLevelData = panel;

    Object& play = image(panel, style::confirm.plate, {.at = {0, -150}, .size = {196, 68}}).object();
    caption(play, {.es = "JUGAR", .pt = "JOGAR", .en = "PLAY"}, text::button.sized(32), {.at = {0, 5}});
    pulse(play);

    image(panel, "ui/pill", {.at = {-10, platesY}, .size = {280, 54}});
    tile.textLevelUp = label(panel, "", text::heading.sized(28), {.at = {-66, platesY}, .size = {140, 40}});
    // Both raise buttons and the red flash share this place. The tile holds the two buttons as
    // buttonICan and buttonICant and has to show one at a time. A tap on the second goes to
    // b_ShootICant, so a refused touch still gets an answer.
    const Place raise{.at = {86, platesY}, .size = {140, 66}};
    tile.buttonICan = blankButton(panel, "NextLevel", style::confirm, raise).onTap(tile, &LevelUp::NextLevel).object();
    tile.buttonICant =
        blankButton(panel, "b_ShootICant", style::plain, raise).onTap(tile, &LevelUp::b_ShootICant).object();
    particles(*tile.buttonICan, fx::twinkles({130, 56}, 4));
    Image& refusal = image(panel, "ui/flash", raise);
    refusal.color = palette::red;
    refusal.object().hide();
    tile.efectDontLevelFive = refusal.object();
    tile.starImage = image(panel, "icons/star", {.at = {52, platesY + 5}, .size = {44, 44}}).object();
    tile.starImageMax = image(panel, "icons/star_max", {.at = {90, platesY + 2}, .size = {72, 72}}).object();
    tile.textCostNextLevel = label(panel, "", text::number, {.at = {108, platesY + 5}, .size = {66, 40}});
    // Only the level and the price slide in, so that new numbers draw the eye while the plate
    // under them stands still.
    for (const auto& words : {tile.textLevelUp, tile.textCostNextLevel}) addEntry(words->object(), {0, 30});
}

// Gives the unlock button.
Object& addLockedPanel(LobbyScene& lobby, LevelUp& tile) {
    // Hangs from the tile and not from the controls, so a locked neighbour keeps its lock in view.
    // Just the unlock button is hidden with the focus, which is why it is returned.
    Object& panel = hiddenGroup(tile.object(), "Locked");
    tile.containerBlockedLevel = panel;
    image(panel, "icons/lock", {.at = {0, -140}, .size = {92, 92}});
    // The purchase is registered ahead of the refresh of the bars, so that the counters show what
    // is left after paying.
    Button& unlock = blankButton(panel, "BuyThisSlot", style::info, {.at = {0, platesY + 6}, .size = {250, 76}})
                         .onTap(tile, &LevelUp::BuyThisSlot)
                         .onTap(lobby.manager, &LobbyManager::UpdateAllBarsGui);
    tile.unlocked.subscribe(lobby.manager, &LobbyManager::B_CheckBuySlot, nameOf(tile.mySlot));
    tile.textCostUnlocked = amount(unlock.object(), "icons/coin", "", {.at = {0, 5}, .size = {180, 46}});
    return unlock.object();
}

// Builds the tile for one row of `machines`, so the tiles stand in the order of that table. The
// identity and the links to the counters are filled in first, because addPoster and addLockedPanel
// already read mySlot.
LevelUp& addTile(LobbyScene& lobby, Object& tiles, std::size_t index) {
    const Slots machine = machines[index].slot;
    const float size = sizeGrades[std::min(index, sizeGrades.size() - 1)];
    auto& tile = group(tiles, std::string(nameOf(machine)), {.scale = size}).add<LevelUp>();
    tile.mySlot = machine;
    tile.myScenePath = sceneOf(machine);
    tile.costToLevelUp = tuning::starsToLevelUp;
    tile.myCostForUnlocked = themeOf(machine).price;
    tile.coins = lobby.coins;
    tile.barStars = lobby.stars;
    tile.eventSistem = lobby.manager.eventSystem;

    addPoster(tile);
    Object& controls = group(tile.object(), "Controls");
    addLevelPanel(tile, controls);
    Object& unlock = addLockedPanel(lobby, tile);
    tile.particleEffect = hiddenBurst(tile.object(), fx::sparks(palette::gold, 320)).object();
    tile.particleEffectNewLevel = hiddenBurst(tile.object(), fx::confetti()).object();

    // A neighbour is darker, shows no prices and takes no touches.
    Object& cover = group(tile.object(), "Cover", {.size = tile.imageMain->object().size});
    // As large as the poster and touchable, so it catches the touches that would otherwise start a
    // neighbour's machine.
    cover.add<Touchable>();
    // The captured names are references themselves, so the handler holds on to the scene's objects
    // and not to locals of addTile. Cover and controls are switched in opposite directions: one of
    // the two is active after every change of focus.
    tile.focusChanged.subscribe(tile, [&tile, &cover, &controls, &unlock](bool focused) {
        cover.setActive(!focused);
        controls.setActive(focused);
        unlock.setActive(focused);
        focused ? tile.OnMainColor() : tile.OnMBlackColor();
    });
    return tile;
}

void addPaging(LobbyScene& lobby, ManagerLevelsMovement& carousel) {
    // Makes one arrow. `turn` is the member function that moves the carousel; the second handler
    // plays the sound of a page and clears away the tutorial, as its hands would point at a tile
    // that has moved.
    const auto arrow = [&](const char* name, Picture icon, float x, auto turn) -> Button& {
        return roundButton(lobby.panel, name, style::info, icon, {.at = lobbyPlace::carousel + Vec2{x, -190}})
            .onTap(carousel, turn)
            .onTap([&manager = lobby.manager] {
                playSound(MenuSounds::turnThePage);
                manager.B_EraseCurrentCorrutine();
                manager.handTutoLevelUp->hide();
                manager.handTutoVerMas->hide();
            });
    };
    Button& left = arrow("B_GoLeft", "icons/left", -250, &ManagerLevelsMovement::B_GoLeft);
    Button& right = arrow("B_GoRight", "icons/right", 250, &ManagerLevelsMovement::B_GoRight);
    carousel.buttonLeft = left.object();
    carousel.buttonRight = right.object();

    // A swipe across the tiles presses an arrow, provided that a finger could.
    auto& swipes = carousel.object().add<SwipDetection>();
    const auto swiped = [&swipes](Button& turn) {
        // An area of 760 by 380 around the carousel. Where the finger went down decides, so a
        // swipe that starts elsewhere and ends on the tiles does not count.
        const Rect tiles{lobbyPlace::carousel - Vec2{380, 190}, lobbyPlace::carousel + Vec2{380, 190}};
        // The movement also has to be longer than the longest tap. Otherwise a slightly shaky tap
        // on a poster could both enter the machine and turn the page.
        const bool meant =
            tiles.contains(swipes.pressedAt()) && length(engine().input().pointer() - swipes.pressedAt()) > longestTap;
        // Going through click() gives a swipe the same effects as the arrow: sound, tutorial and
        // movement. reach() refuses when the arrow could not be touched at that moment.
        if (meant && engine().input().reach(turn)) turn.click();
    };
    // The directions are crossed on purpose: the tiles follow the finger, so a swipe to the left
    // brings in the tile on the right.
    swipes.LeftSwipe.subscribe(right, [swiped, &right] { swiped(right); });
    swipes.RightSwipe.subscribe(left, [swiped, &left] { swiped(left); });
}

void addNeighbourSwitch(LobbyScene& lobby, ManagerLevelsMovement& carousel) {
    // The open button and the locked one share this place. The open one starts hidden and the
    // locked one visible, and the manager holds both to exchange them.
    const Place place{.at = {580, -185}, .size = {64, 64}};
    lobby.manager.buttonMoreSlots = roundButton(lobby.panel, "B_SelectSlots", style::plain, "icons/grid", place)
                                        .onTap(carousel, &ManagerLevelsMovement::B_SelectSlots, true)
                                        .onTap(lobby.manager, &LobbyManager::b_PlaySoundClickLevel)
                                        .object();
    lobby.manager.buttonMoreSlots->hide();
    Object& locked = roundButton(lobby.panel, "CuandoTocasElbotonDelSlotYNoPodes", style::plain, "icons/grid", place)
                         .onTap(lobby.manager, &LobbyManager::CuandoTocasElbotonDelSlotYNoPodes)
                         .object();
    image(locked, "icons/lock", {.at = {20, -18}, .size = {34, 34}});
    lobby.manager.buttonMoreSlotsOff = locked;
}

Object& soonSign(Object& parent) {
    Object& sign = image(parent, "meta/soon", {.at = {neighbourDistance + 10, 0}, .scale = 0.8f}).object();
    caption(sign, {.es = "Muy pronto", .pt = "Em breve", .en = "More soon"}, text::heading, {.at = {0, -156}});
    return sign;
}

// The spent stars fly from their counter to the tile.
void addStarFlight(LobbyScene& lobby) {
    // Read once, while building. The stars counter must already stand in its final place, and its
    // coordinates must be meant for the same parent origin as those of lobby.panel.
    const Vec2 from = lobby.stars->object().position.xy();
    const Vec2 to = lobbyPlace::carousel;
    Object& star = hiddenGroup(lobby.panel, "Star flight");
    glow(star, palette::gold, {.size = {220, 220}});
    image(star, "icons/star");
    auto& effects = group(lobby.root, "Effects").add<EffectManager2D>();
    effects.effects = {star};
    // The star first drifts 70 units to the right until 0.4 s while its height already changes,
    // which bends the path. It then speeds up towards the tile. The 720 degrees are two whole
    // turns, so it arrives upright.
    star.add<Animator>(1s)
        .track(star.position.x, {{0s, from.x}, {0.4s, from.x + 70}, {1s, to.x, Ease::InQuad}})
        .track(star.position.y, {{0s, from.y}, {1s, to.y}})
        .track(star.rotation.z, {{0s, 0}, {1s, 720}})
        .trackScale(star, {{0s, 0.8f}, {0.6s, 1.9f}, {1s, 1.2f}})
        .at(1s)
        .subscribe(effects, &EffectManager2D::B_ForceDesactive);
}

// It leaves by itself, or sooner by its cross or a swipe. Other touches go through it.
Object& addLevelNotice(LobbyScene& lobby) {
    Object& notice = image(lobby.panel, "ui/panel", {.at = lobbyPlace::carousel, .size = {520, 190}}).object();
    notice.hide();
    springUp(notice);
    auto& news = notice.add<PopUpNotification>();
    news.currentlEVEL = label(notice, "", text::prize.sized(52), {.at = {0, 24}, .size = {420, 66}});
    news.currentName = label(notice, "", text::body, {.at = {0, -34}, .size = {440, 40}});
    particles(notice, fx::twinkles({500, 170}));
    auto& timer = notice.add<ActiveEventAtTheTime>();
    // The time limit, a swipe in either direction and the cross all end in nextEvent, so the
    // manager learns of the end through one call whichever way the notice leaves.
    timer.limitTime = 2s;
    timer.nextEvent.subscribe(lobby.manager, &LobbyManager::NotificationPanelHasFinished);

    auto& swipes = notice.add<SwipDetection>();
    for (EventList* swipe : {&swipes.LeftSwipe, &swipes.RightSwipe}) {
        swipe->subscribe(timer, &ActiveEventAtTheTime::ForceNextEvent);
    }
    crossButton(notice, "CallLeftSwip", {244, 80}).onTap(swipes, &SwipDetection::CallLeftSwip);
    // Switches the swipe detector on at every showing, whatever state the last one left it in.
    notice.add<ActiveEventOnEnabled>().eventToActive.subscribe(swipes, &SwipDetection::enable);
    return notice;
}

void wireLevelShow(LobbyScene& lobby, ManagerLevelsMovement& carousel) {
    Object& notice = addLevelNotice(lobby);
    // Turns a tint function of LevelUp into an event handler. isMain() is asked when the event
    // fires and not while wiring, because paging changes which tile is in the middle.
    const auto tintNeighbours = [&carousel](auto tint) {
        return [&carousel, tint] {
            for (const auto& tile : carousel.scriptLevels) {
                if (!tile->isMain()) (*tile.*tint)();
            }
        };
    };
    // The show has two stages. On the click the manager is told, bars and buttons are refreshed
    // and the neighbours go very dark. At doSomethingAwasome they return to their usual tint and
    // the notice appears. A handler that needs the new level counted belongs after
    // IhaveRaisenTheLevel.
    for (const auto& tile : carousel.scriptLevels) {
        tile->doSomethingAwasomeJustClick.subscribe(lobby.manager, &LobbyManager::IhaveRaisenTheLevel);
        tile->doSomethingAwasomeJustClick.subscribe(lobby.manager, &LobbyManager::UpdateAllBarsGui);
        tile->doSomethingAwasomeJustClick.subscribe(carousel,
                                                    &ManagerLevelsMovement::CheckAndUpdateButtonLevelUpAllSlots);
        tile->doSomethingAwasomeJustClick.subscribe(carousel, tintNeighbours(&LevelUp::OnHeavyBlackColor));
        tile->doSomethingAwasome.subscribe(carousel, tintNeighbours(&LevelUp::OnMBlackColor));
        tile->doSomethingAwasome.subscribe(notice, &Object::show);
    }
}

}  // namespace

// Builds the carousel from the inside out. The tiles must be in scriptLevels before wireLevelShow,
// which subscribes to each tile found there, and lobby.stars and lobby.coins must be set before
// the call.
void addCarousel(LobbyScene& lobby) {
    Object& stand = group(lobby.panel, "Carousel", {.at = lobbyPlace::carousel});
    auto& carousel = stand.add<ManagerLevelsMovement>();
    lobby.carousel = carousel;
    // Five stops from left to right: -318, -258, 0, 258 and 318. The middle one is for the main
    // tile, the next two for its neighbours, and the outer two lie 60 units beyond.
    carousel.positions = {Vec3{-neighbourDistance - 60, 0}, Vec3{-neighbourDistance, 0}, Vec3{},
                          Vec3{neighbourDistance, 0}, Vec3{neighbourDistance + 60, 0}};
    carousel.soonMore = soonSign(stand);
    Object& tiles = group(stand, "Tiles");
    for (std::size_t index = 0; index < machineCount; ++index) {
        carousel.scriptLevels.emplace_back(addTile(lobby, tiles, index));
    }
    // The first tile, built at full size, is the manager's starting one. front() requires at least
    // one machine.
    lobby.manager.nivelSlotContainer = carousel.scriptLevels.front();
    particles(stand, fx::twinkles({300, 360}, 6));

    addPaging(lobby, carousel);
    addNeighbourSwitch(lobby, carousel);
    addStarFlight(lobby);
    wireLevelShow(lobby, carousel);
}

}  // namespace vellorin
