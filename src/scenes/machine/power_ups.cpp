// The power-up buttons under the main character, the choice of a card, the extra power, and the lesson's hands.
#include "platform/animator.h"
#include "presentation/follow_way.h"
#include "progression/characters/character_main_card.h"
#include "scenes/machine/machine_scene.h"
#include "scenes/machine/refill_popup.h"
#include "scenes/tuning.h"
#include "scenes/widgets/effects.h"
#include "slot/power_ups/power_up_tuto_manager.h"
#include "slot/power_ups/use_power_ups.h"

namespace vellorin {
namespace {

using namespace machineLayout;

struct PowerUpLook {
    PowerUps kind;
    std::string_view picture;
    int price;
    Localized description;
};

// In the order in which the characters carry them.
constexpr PowerUpLook powerUpLooks[]{
    {PowerUps::PonerUnWild,
     "power_ups/wild",
     tuning::wildRefillPrice,
     {.es = "Toca un símbolo para convertirlo en WILD",
      .pt = "Toque num símbolo para transformá-lo em WILD",
      .en = "Touch a symbol to turn it WILD"}},
    {PowerUps::IntercambiarSimbolos,
     "power_ups/swap",
     tuning::swapRefillPrice,
     {.es = "Toca dos símbolos para intercambiarlos",
      .pt = "Toque em dois símbolos para trocá-los de lugar",
      .en = "Touch two symbols to swap them"}},
    {PowerUps::MoverColumna,
     "power_ups/reel",
     tuning::wildReelRefillPrice,
     {.es = "Toca un rodillo para llenarlo de WILDS",
      .pt = "Toque num rolo para enchê-lo de WILDS",
      .en = "Touch a reel to fill it with WILDS"}},
};

constexpr Vec2 statusPlateAt{152, bottomBarY};

constexpr Vec2 powerUpAt(std::size_t place) {
    return {leftColumnX, -32 - 96 * static_cast<float>(place)};
}

// The number of uses left, or in its place a plus sign.
void addCounter(PowerUp& powerUp) {
    constexpr Vec2 corner{38, -26};
    Object& badge = image(powerUp.object(), "ui/badge", {.at = corner}).object();
    powerUp.imageNumberButton = badge;
    powerUp.numberButton = label(badge, "", text::number.sized(24), {.size = {30, 32}});
    punch(powerUp.numberButton->object(), 0.8f);

    Object& more = image(powerUp.object(), style::cancel.round, {.at = corner, .size = {40, 40}}).object();
    image(more, "icons/plus", {.at = {0, 1}, .size = {26, 26}});
    powerUp.moreButton = more;
    powerUp.effect1 = hiddenBurst(powerUp.object(), fx::sparks(palette::gold, 150)).object();
}

// It is green and glows while it can be used.
PowerUp& addButton(MachineScene& scene, UsePowerUps& service, const PowerUpLook& look, Vec2 at) {
    constexpr Vec2 size{92, 92};
    Object& root = hiddenGroup(scene.powerUps, numbered("SpendThis", static_cast<int>(look.kind)), {at, size});
    springUp(root);
    auto& powerUp = root.add<PowerUp>();
    powerUp.thisPowerUp = look.kind;
    powerUp.myDescription = look.description;
    powerUp.myPrice = look.price;
    powerUp.sePuedeUsar = style::confirm.round;
    powerUp.noSePuedeUsar = style::plain.round;

    Object& halo = glow(root, palette::gold, {.size = size * 1.9f}).object();
    pulse(halo, 0.16f, 1s);
    powerUp.face = image(root, {}, {.size = size});
    Image& icon = image(root, look.picture, {.at = {0, 2}, .size = {78, 78}});
    powerUp.usableChanged.subscribe(root, [&halo, &icon](bool usable) {
        halo.setActive(usable);
        icon.color = usable ? palette::white : rgb(0xaca4c4);
    });
    powerUp.NoSePuede();
    addCounter(powerUp);

    SimpleZoomEffect& bounce = punch(icon.object(), 0.25f);
    service.UIPowerUpIcons.emplace_back(bounce);
    root.add<Button>().onTap(powerUp, &PowerUp::SpendThis).onTap(bounce, &Behaviour::enable);
    powerUp.refused.subscribe(service, &UsePowerUps::AvisarQueNoSePuede);
    return powerUp;
}

// While a card is being chosen, every cell is outlined and takes touches.
void addCells(MachineScene& scene, UsePowerUps& service) {
    for (std::size_t cell = 0; cell < cellCount; ++cell) {
        Object& area = touchArea(scene.markers, numbered("TocasteEstaCarta", static_cast<int>(cell)),
                                 {.at = cellCentre(cell), .size = cellSize})
                           .onTap(service, &UsePowerUps::TocasteEstaCarta, cell)
                           .object();
        area.hide();
        Image& outline = image(area, "ui/highlight", {.size = cellSize + Vec2{8, 8}});
        outline.hollow = true;
        blink(area, 0.4f, 1.4s);
        service.allCollidersCards[cell] = area;
    }
}

// The symbol that a card had stays for a moment and then flies off, so that the player sees what was replaced.
void addFarewells(MachineScene& scene, UsePowerUps& service) {
    service.cardChanging.subscribe(scene.markers, [&layer = scene.markers](const Card& card) {
        layer.instantiate("Replaced symbol", [&card](Object& ghost) {
            constexpr Seconds length = 0.8s;
            ghost.position = card.object().worldPosition();
            Object& picture = image(ghost, card.GetMyInfo().sprite).object();
            ghost.add<Animator>(length)
                .trackScale(picture, {{0.15s, 1}, {0.3s, 1.2f}, {length, 0.45f}})
                .track(picture.position.y, {{0.3s, 0}, {length, 80, Ease::OutQuad}})
                .track(picture.rotation.z, {{0.3s, 0}, {length, 25}})
                .track(picture.alpha, {{0.5s, 1}, {length, 0}})
                .at(length)
                .subscribe(ghost, &Object::destroy);
        });
    });
}

// It takes the place of the win display.
ShowInfoPowerUp& addChoicePanel(MachineScene& scene, UsePowerUps& service) {
    constexpr Vec2 size{608, 82};
    Object& root = hiddenGroup(scene.powerUps, "Card choice");
    auto& panel = root.add<ShowInfoPowerUp>();
    panel.particleBackPowerUp = particles(root, fx::twinkles(size + Vec2{20, 30}), statusPlateAt).object();
    Object& plate = image(root, "ui/hud", {.at = statusPlateAt, .size = size}).object();
    panel.infoMessage = label(plate, "", text::heading.sized(26).wrapped(), {.at = {-36, 0}, .size = {490, 66}});
    crossButton(plate, "B_Cancel", {260, 0})
        .onTap(scene.gameManager, &GameManager::b_PlaySoundMenu)
        .onTap(service, &UsePowerUps::B_Cancel);
    return panel;
}

// It is there for a second only, so it jumps up near the thumb that has just spun.
void addExtraPower(MachineScene& scene, UsePowerUps& service) {
    constexpr Localized title{.es = "¡PODER EXTRA!", .pt = "PODER EXTRA!", .en = "EXTRA POWER!"};
    Object& root = touchArea(scene.powerUps, "B_ExtraPower", {.at = {statusPlateAt.x, -284}, .size = {480, 150}})
                       .onTap(scene.gameManager, &GameManager::B_TouchButtonActiveExtraPower)
                       .onTap(service, &UsePowerUps::B_ExtraPower)
                       .object();
    root.get<Button>()->firesOnPress = true;
    root.hide();

    Object& body = group(root, "Body");
    rays(body, palette::green, {.at = {-160, 0}, .size = {320, 320}});
    Object& plate = image(body, style::confirm.plate, {.at = {20, -14}, .size = {420, 100}}).object();
    caption(plate, title, text::button.sized(36), {.at = {44, 16}, .size = {290, 46}});
    Image& timeLeft = progressBar(plate, "ui/bar_gold", {.at = {44, -19}, .size = {270, 22}});
    Object& icon = image(body, "power_ups/extra", {.at = {-160, 0}, .size = {156, 156}}).object();
    root.add<Animator>(1s)
        .trackScale(body, {{0s, 0.6f}, {0.15s, 1, Ease::OutBack}})
        .track(icon.rotation.z, {{0s, -12}, {0.25s, 10}, {0.5s, -10}, {0.75s, 10}, {1s, -10}})
        .track(timeLeft.fillAmount, {{0s, 1}, {1s, 0, Ease::Linear}});
    scene.gameManager.buttonExtraPowerCharacter = root;
}

// From the lower right to the card, where it lingers.
std::vector<PowerUpTutoManager::Anchors> anchorsOfRow(std::size_t row) {
    std::vector<PowerUpTutoManager::Anchors> anchors;
    for (std::size_t reel = 0; reel < reelCount; ++reel) {
        const Vec2 centre = cellCentre(cellIndex(row, reel));
        anchors.push_back({centre + Vec2{44, -44}, centre + Vec2{12, -12}, centre});
    }
    return anchors;
}

// The hand at the card belongs to the choice panel, so it points only while cards can be touched.
void addLessonHands(MachineScene& scene, ShowInfoPowerUp& panel) {
    GameManager& manager = scene.gameManager;
    manager.handTuto1PowerUpPoint = hand(scene.hands, "Hand at the power-up", powerUpAt(0) + Vec2{18, 4}, 50);

    Object& holder = group(panel.object(), "Hand at the card");
    panel.opened.subscribe(holder, &Object::show);
    manager.handTuto2 = holder;

    auto& placer = scene.logic.add<PowerUpTutoManager>();
    placer.mainHand = {hand(holder, "Hand", {}), group(holder, "Approach"), group(holder, "Card")};
    placer.listHandTop = anchorsOfRow(0);
    placer.listHandMidle = anchorsOfRow(1);
    placer.listHandDown = anchorsOfRow(2);
    manager.powerUpTutoManager = placer;

    auto& walk = placer.mainHand[0]->add<FollowWay>();
    walk.localPointsToMove.assign(8, placer.mainHand[2]);
    walk.localPointsToMove.front() = placer.mainHand[1];
}

}  // namespace

void addPowerUps(MachineScene& scene) {
    auto& service = scene.logic.add<UsePowerUps>();
    service.cards = scene.cards;
    service.spin = scene.spin;
    addCells(scene, service);
    addFarewells(scene, service);

    PopUpBuy& refill = addRefillPopup(scene);
    auto& buttons = scene.gameManager.characterMainCard->powerUps;
    for (const PowerUpLook& look : powerUpLooks) {
        PowerUp& powerUp = addButton(scene, service, look, powerUpAt(buttons.size()));
        sellRefill(scene, refill, powerUp, look.picture);
        buttons.emplace_back(powerUp);
    }

    service.UIUsePowerUp = addChoicePanel(scene, service);
    addExtraPower(scene, service);
    addLessonHands(scene, *service.UIUsePowerUp);
}

}  // namespace vellorin
