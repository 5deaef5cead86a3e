// The main character with its balloon, and the darkenings, blockers and hands with which it guides the player.
#include <algorithm>

#include "scenes/machine/machine_scene.h"
#include "scenes/widgets/characters.h"
#include "scenes/widgets/effects.h"

namespace vellorin {
namespace {

using namespace machineLayout;

// Where the balloon's tail stands, and how wide it may grow there.
constexpr Place besideTheHead{.at = {-456, 196}, .size = {344, 0}}, overTheReels{.at = {-462, 258}, .size = {880, 0}};

// While the reels are in play, the balloon keeps to one line along the top of their frame.
class BalloonPlacer : public Behaviour {
public:
    // The parts are kept one by one, so the placer does not hold on to the scene passed in.
    explicit BalloonPlacer(const MachineScene& scene)
        : reels_(scene.machine), lines_(scene.lines), manager_(scene.gameManager) {}

    // Placing the balloon as soon as it appears keeps it from standing for a moment where it was
    // last left.
    void onEnable() override { update(); }
    void update() override {
        // The panel of the payline shop is a child of this layer, so one active child is enough to
        // count as open.
        const bool linesOpen = std::ranges::any_of(lines_->children(), &Object::activeSelf);
        // The three conditions are asked again at each update, so opening the shop or showing the
        // chest blocker moves a balloon that is already on screen. The blocker is set by
        // addShades, which runs after addCharacter, so it must be in place before the balloon is
        // placed over the reels.
        const bool inPlay = reels_->activeSelf() && !linesOpen && !manager_->inividorTouch2->activeSelf();
        // The number is an index into positionsBallon, where addCharacter puts the place beside
        // the head at 0 and the raised one at 1. The width below must follow the same choice: 880
        // over the reels and 344 beside the head.
        manager_->characterMainCard->B_ChangePositionChat(inPlay ? 1 : 0);
        object().get<BalloonFit>()->fitWithin((inPlay ? overTheReels : besideTheHead).size.x);
    }

private:
    Ref<Object> reels_, lines_;
    Ref<GameManager> manager_;
};

void addCharacter(MachineScene& scene) {
    CharacterMainCard& card = mainCharacter(scene.character, Whereabouts::machine, {.at = characterAt, .scale = 0.66f});
    card.object().getInChildren<Button>()->onTap(scene.gameManager, &GameManager::MotivarUsuario);
    scene.gameManager.characterMainCard = card;

    Object& balloon = chatBalloon(card, scene.character, Tail::left, besideTheHead.at, besideTheHead.size.x);
    // These groups are empty and serve as marks for the two positions. Their order is what
    // BalloonPlacer counts on.
    card.positionsBallon = {group(scene.character, "Balloon", besideTheHead),
                            group(scene.character, "Balloon, raised", overTheReels)};
    balloon.add<BalloonPlacer>(scene);
}

// It only darkens: whether touches get through is up to a blocker.
Object& darkening(Object& parent, std::string name) {
    Object& layer = shade(parent, std::move(name), 0.66f);
    layer.touchable()->disable();
    layer.hide();
    return layer;
}

Object& hiddenBlocker(Object& parent, std::string name) {
    Object& layer = blocker(parent, std::move(name));
    layer.hide();
    return layer;
}

void addShades(MachineScene& scene) {
    GameManager& manager = scene.gameManager;
    // The area is as wide as the widest view and 84 high around 318, so it covers the top bar from
    // 276 to 360. While it is shown, a tap there goes to the manager.
    manager.inividorTouchTop = touchArea(scene.lessonShade, "CuandoTocasElbloqueadorDeLaBarraSuperior",
                                         {.at = {0, topBarY}, .size = {widestView.x, 84}})
                                   .onTap(manager, &GameManager::CuandoTocasElbloqueadorDeLaBarraSuperior)
                                   .object();
    manager.inividorTouchTop->hide();
    // The darkening is made after the touch area and so lies over it, yet taps still reach the
    // area because a darkening takes none.
    manager.blacken = darkening(scene.lessonShade, "Darkening");
    // The three things in this layer lie in the order they are made: lesson blocker, chest
    // darkening, chest blocker. The introduction is added to the same layer later and so stays
    // bright above the darkening.
    manager.inividorTouch = hiddenBlocker(scene.chestShade, "Lesson blocker");
    manager.blacken2 = darkening(scene.chestShade, "Chest darkening");
    manager.inividorTouch2 = hiddenBlocker(scene.chestShade, "Chest blocker");
}

// The spin bar lights up, and the chest that it earns shines in the middle of the screen.
void addIntroduction(MachineScene& scene) {
    GameManager& manager = scene.gameManager;
    Object& highlight = hiddenGroup(scene.chestShade, "Introduction");
    // The highlight is the spin bar's size plus a margin, 400 by 96, and follows the bar if the
    // layout moves it.
    blink(image(highlight, "ui/highlight", {.at = spinBarAt, .size = spinBarSize + Vec2{70, 36}}).object());
    Object& prize = group(highlight, "Spin chest", {.at = {0, 10}});
    springUp(prize);
    rays(prize, palette::gold.withAlpha(0.7f), {.size = {520, 520}});
    bob(image(prize, "chests/spin_closed").object(), 10);
    particles(prize, fx::twinkles({320, 260}));
    manager.effect2D = highlight;

    Button& next =
        button(scene.hands, "B_buttonNext", style::confirm, words::next, {.at = {0, -190}, .size = {270, 84}});
    next.onTap(manager, &GameManager::B_buttonNext).object().hide();
    pulse(next.object());
    // The hand is shown at once, but as a child of the hidden button it appears together with it.
    hand(next.object(), "Hand", {92, 0}).show();
    manager.buttonNext = next.object();

    // Nothing is drawn for this one: it is an empty, hidden object that carries the handler
    // pointAtBets.
    manager.buttonBit =
        hiddenGroup(scene.hands, "Show the bets").add<Button>().onTap(manager, &GameManager::pointAtBets);
}

void addHands(MachineScene& scene) {
    GameManager& manager = scene.gameManager;
    // The hands are placed from the layout's own points, so they follow when a button is moved.
    // The one at the bets stands by step 1, at -514 + 12 = -502 across and -316 + 22 = -294 up.
    manager.handTutoMasLineas = hand(scene.hands, "Hand at the lines", linesButtonAt + Vec2{-12, -4}, -70);
    manager.handTutoMasApuesta = hand(scene.hands, "Hand at the bets", betButtonAt(1) + Vec2{12, 22}, 120);
    manager.handTutoMasVelocity = hand(scene.hands, "Hand at the reels", windowCentre);
    manager.handTutoSpin = hand(scene.hands, "Hand at the spin", spinButtonAt + Vec2{-26, 18}, 200);
}

}  // namespace

void addGuidance(MachineScene& scene) {
    // The order of these calls decides what lies over what within a shared layer, so addShades has
    // to stay before addIntroduction.
    addCharacter(scene);
    addShades(scene);
    addIntroduction(scene);
    addHands(scene);
}

}  // namespace vellorin
