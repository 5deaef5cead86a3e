/*
 * Builds the bar that gathers spin points, once for the lobby and once for a machine. Both
 * overloads of addSpinBar take the same course: addBar makes the plate and its fill, addFullPanel
 * lays a hidden "full" panel over it, and addSavedBadge adds a counter. They differ in the wiring:
 * the lobby's button calls the lobby manager, while the machine's buttons call the bar itself,
 * which is also fed by the machine's spinFinished event. The Bar keeps references to the parts
 * that it changes later.
 */
#include "scenes/chests/spin_bars.h"

#include "progression/chests/max_chest.h"
#include "scenes/lobby/lobby_scene.h"
#include "scenes/machine/machine_scene.h"
#include "scenes/widgets/effects.h"

namespace vellorin {
namespace {

// A plate with the chest at its left end and the fill at `fill`.
Bar& addBar(Object& holder, Vec2 size, Place fill) {
    auto& bar = holder.add<Bar>();
    Object& plate = image(holder, size.y > 70 ? "ui/hud" : "ui/pill", {.size = size}).object();
    bar.comunBar = plate;
    bar.barsImages = {"ui/bar_blue", "ui/bar_green", "ui/bar_gold"};
    bar.bar = progressBar(plate, bar.barsImages[0], fill);
    // The fill has the length that the points give it, and is enlarged to its track.
    Object& strip = bar.bar->object();
    // Size and scale change inversely, so the drawn strip keeps its extent. If the points came to
    // 128 and the strip were 256 wide, enlargement would be 2: the size is halved, the scale
    // doubled.
    const float enlargement = strip.size.x / (Bar::valueToAdd * Bar::currentLimit);
    strip.size = strip.size * (1 / enlargement);
    strip.scale = Vec3::all(enlargement);
    bar.textMesh = label(plate, "", text::number.sized(24), {.at = fill.at, .size = fill.size});
    // The chest follows the height of the plate. The lobby's 400 by 90 plate gives 0.45, which
    // puts the chest at x = 49.5 - 200 = -150.5 and y = 9.
    const float scale = size.y / 200;
    image(plate, "chests/spin_closed", {.at = {110 * scale - size.x / 2, 20 * scale}, .scale = scale});
    return bar;
}

// A glowing plate with a chest that can hardly wait.
Object& addFullPanel(Bar& bar, Place place) {
    Object& panel = hiddenGroup(bar.object(), "Full", {.at = place.at});
    springUp(panel);
    bar.BarFull = panel;
    blink(image(panel, "ui/highlight", {.size = place.size + Vec2{30, 30}}).object());
    image(panel, "ui/hud", {.size = place.size});
    // Keeps the chest 64 units inside the left edge at any width: x is -136 on a 400 wide panel
    // and -236 on a 600 wide one.
    const Vec2 chestAt{64 - place.size.x / 2, 10};
    rays(panel, palette::gold, {.at = chestAt, .size = {210, 210}});
    Object& chest = image(panel, "chests/spin_closed", {.at = chestAt, .scale = 0.46f}).object();
    // The shaking ends at 0.46 s with the angle back at 0, so the chest rests for the other 1.14
    // s.
    chest.add<Animator>(1.6s, true)
        .track(chest.rotation.z, {{0s, 0}, {0.08s, 7}, {0.18s, -7}, {0.28s, 6}, {0.38s, -4}, {0.46s, 0}});
    particles(panel, fx::twinkles(place.size, 6));
    return panel;
}

void addSavedBadge(Bar& bar, Vec2 at) {
    Object& badge = image(bar.object(), "ui/badge", {.at = at}).object();
    bar.countChestsSavedText = label(badge, "", text::number.sized(22), {.size = {30, 30}});
    bar.counterChestsSaved = badge.add<SimpleZoomEffect>();
    bar.counterChestsSaved->scale = Vec3::all(0.7f);
    bar.counterChestsSaved->disable();
}

}  // namespace

void addSpinBar(LobbyScene& lobby) {
    constexpr Vec2 size{400, 90};
    Bar& bar = addBar(group(lobby.panel, "Spin bar", {.at = lobbyPlace::spinChest}), size,
                      {.at = {52, -16}, .size = {256, 34}});
    bar.myBarType = Zone::lobby;
    caption(*bar.comunBar, words::spinChest, text::heading.sized(24), {.at = {52, 20}, .size = {250, 32}});

    Object& full = addFullPanel(bar, {.size = size});
    pulse(button(full, "PayChestSpin", style::confirm, words::collect, {.at = {60, 0}, .size = {236, 68}})
              .onTap(lobby.manager, &LobbyManager::PayChestSpin)
              .object(),
          0.04f);
    addSavedBadge(bar, {-84, 30});
    lobby.manager.spinBar = bar;
}

void addSpinBar(MachineScene& machine) {
    MaxChest& maxChest = addMaxChest(machine.spinBar);
    Bar& bar = addBar(group(machine.spinBar, "Bar", {.at = machineLayout::spinBarAt}), machineLayout::spinBarSize,
                      {.at = {34, 0}, .size = {236, 36}});
    // The bar and the MAX chest refer to each other, so both must exist before either link is set.
    bar.maxChest = maxChest;
    maxChest.myBar = bar;

    constexpr Place panel{.at = {96, -20}, .size = {600, 100}};
    constexpr Place middle{.at = {-50, 0}, .size = {216, 74}}, right{.at = {174, 0}, .size = {216, 74}};
    Object& full = addFullPanel(bar, panel);
    caption(full, words::spinChest, text::title.sized(38), {.at = middle.at, .size = {190, 56}});
    bar.buttonSaved =
        button(full, "B_SaveChest", style::premium, {.es = "Guardar", .pt = "Guardar", .en = "Save"}, middle)
            .onTap(bar, &Bar::B_SaveChest)
            .object();
    bar.buttonSaved->hide();
    button(full, "B_GoToCollect", style::confirm, words::collect, right).onTap(bar, &Bar::B_GoToCollect);
    addSavedBadge(bar, {-98, 18});

    // The hands hang from machine.hands, not from the panel, so the offsets of bar, panel and
    // button are added up here. The hand at the chest lands (336, -28) from the bar: 96 + 66 + 174
    // and -20 - 8 + 0. Moving the panel or a button moves its hand too.
    const Vec2 fingertip = machineLayout::spinBarAt + panel.at + Vec2{66, -8};
    machine.gameManager.handTuto3 = hand(machine.hands, "Hand at the chest", fingertip + right.at);
    machine.gameManager.handTutoGuardarCofre = hand(machine.hands, "Hand at the save", fingertip + middle.at);
    machine.spin.spinFinished.subscribe(bar, &Bar::B_AddToBar);
    machine.gameData.spinBar = bar;
}

}  // namespace vellorin
