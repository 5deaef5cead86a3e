// The bars above and below the reels, and the spin, auto-spin and turbo buttons at their right.
#include "presentation/movers.h"
#include "scenes/machine/paytable.h"
#include "scenes/widgets/effects.h"
#include "slot/controls/auto_spin.h"
#include "slot/controls/buton_turbo.h"

namespace vellorin {
namespace {

using namespace machineLayout;

// The picture the button wears at this moment is recorded as its resting one, so this must be
// called before anything changes that picture. The face refers to the button's own image, so
// whoever holds it changes what the player sees.
TwoStateFace faceOf(const Button& control, Picture pressed) {
    Image& face = *control.object().get<Image>();
    return {face, face.picture, pressed};
}

void addTopBar(MachineScene& scene, ShowInfo& info) {
    GameManager& manager = scene.gameManager;
    manager.buttonBack = roundButton(scene.topBar, "B_backScene", style::cancel, "icons/back", {.at = {-594, topBarY}})
                             .onTap(manager, &GameManager::b_PlaySoundMenu)
                             .onTap(manager, &GameManager::B_backScene)
                             .alsoOnBack();

    Object& purse = image(scene.topBar, "ui/pill", {.at = {-404, topBarY}, .size = {240, 54}}).object();
    // The coin hangs over the left end of the pill: it spans -142 to -78, while the pill begins at
    // -120. The number, 176 wide around 16, begins at -72 and so keeps 6 clear of the coin.
    image(purse, "icons/coin", {.at = {-110, 0}, .size = {64, 64}});
    scene.guiManager.TotalCredit = label(purse, "", text::number.sized(32), {.at = {16, 0}, .size = {176, 42}});
    scene.guiManager.simplezoomEffectTotalCredit = punch(scene.guiManager.TotalCredit->object(), 0.25f);

    // The button is kept in the manager because the lines shop later adds a handler and a badge to
    // it.
    manager.buttonInfo = roundButton(scene.topBar, "OpenPaytable", style::info, "icons/info", {.at = {594, topBarY}})
                             .onTap(info, &ShowInfo::openScreen)
                             .onTap(info, &ShowInfo::EffectAutoTouchSpin)
                             .onTap(manager, &GameManager::B_TrackSeePays);
    info.touchEffectButton = faceOf(*manager.buttonInfo, style::premium.round);
}

// The plate is a child of the button, so that a locked bet stays grey when the bar as a whole is unblocked.
void addBetButton(MachineScene& scene, ShowInfo& info, std::size_t step) {
    constexpr Vec2 size{76, 74};
    const Bet& bet = bets[step];
    // Steps are 78 apart and a button is 76 wide, which leaves a gap of 2: step 0 stands at -592
    // and step 1 at -514. The handler gets the multiplier, not the step.
    auto& control =
        group(scene.bottomBar, numbered("ChangeBit", bet.multiplier), {.at = betButtonAt(step), .size = size})
            .add<Button>()
            .onTap(info, &ShowInfo::ChangeBit, bet.multiplier)
            .onTap(scene.gameManager, &GameManager::pointAtSpin);
    // The place in this list is the step, and the lines shop relies on that order when it gives
    // out its badges. The list and info.buttons both need room for as many entries as there are
    // bets.
    scene.guiManager.butonsGui[step] = control;

    Image& plate = image(control.object(), style::plain.plate, {.size = size});
    label(plate.object(), "x" + std::to_string(bet.multiplier), text::button.sized(26),
          {.at = {0, 15}, .size = {62, 32}});
    label(plate.object(), std::to_string(bet.stake), text::number.sized(18).colored(palette::cream),
          {.at = {0, -10}, .size = {62, 24}});
    info.buttons[step].face = {plate, style::plain.plate, style::premium.plate};
    // The first bet is the one shown as chosen when the scene opens.
    info.buttons[step].face.show(step == 0);
    info.buttons[step].padlock = image(control.object(), "icons/lock", {.at = {0, 42}, .size = {28, 28}}).object();
}

void addWinDisplay(MachineScene& scene) {
    GUIManager& bar = scene.guiManager;
    Object& plate = image(scene.bottomBar, "ui/hud", {.at = {152, bottomBarY}, .size = {608, 82}}).object();

    // It is made before the labels, so the glow and the coins lie behind the text. Showing this
    // one object starts the whole effect, and hiding it ends it.
    Object& counting = hiddenGroup(plate, "Counting");
    blink(glow(counting, palette::pink.withAlpha(0.3f), {.size = {600, 100}}).object(), 0.5f, 0.4s);
    ParticleStyle coins = fx::fountain("icons/coin");
    // The count may last any time, so the coins have to keep coming until the group is hidden. The
    // explosion of a big win sets no loop, because it runs for a fixed length.
    coins.loop = true;
    coins.count = 7;
    coins.life = 0.7s;
    coins.speed = {340, 500};
    coins.size = {26, 40};
    for (const float x : {-244.f, 244.f}) particles(counting, coins, {x, 0});
    bar.countUpEffect = counting;

    // This text stands in the middle of the plate, where the two labels below also lie: YouWon is
    // 11 above the centre and Linea 22 beneath it. It would overlap them if the three had text at
    // the same time.
    bar.goodluck = label(plate, "", text::title.sized(42), {.size = {520, 62}});
    bar.YouWon = label(plate, "", text::prize.sized(40), {.at = {0, 11}, .size = {520, 48}});
    bar.simplezoomEffectYouWon = punch(bar.YouWon->object(), 0.25f);
    bar.Linea = label(plate, "", text::body.sized(20), {.at = {0, -22}, .size = {520, 26}});
}

// A round button with its name on a tag at its foot.
Button& namedButton(MachineScene& scene, std::string name, Picture icon, std::string tag, float y) {
    // The name identifies the object and the tag is the text the player reads; the two need not
    // agree. The tag is 34 high at -52, so it runs from -35 to -69 and covers the lowest 15 of the
    // button, which ends at -50.
    Button& control = roundButton(scene.spinControls, std::move(name), style::info, icon,
                                  {.at = {rightColumnX, y}, .size = {100, 100}});
    Object& plate = image(control.object(), "ui/pill", {.at = {0, -52}, .size = {116, 34}}).object();
    label(plate, std::move(tag), text::number.sized(20), {.size = {96, 26}});
    return control;
}

void addSpinButtons(MachineScene& scene, ShowInfo& info) {
    // The halo is made before the button in the same layer, so it shines from behind it.
    Object& halo =
        glow(scene.spinControls, palette::green.withAlpha(0.7f), {.at = spinButtonAt, .size = {270, 270}}).object();
    pulse(halo, 0.14f, 1.6s);
    Button& control = pictureButton(scene.spinControls, "B_Spin", "ui/spin", {.at = spinButtonAt});
    scene.spin.buttonSpin = control.onTap(scene.spin, &Spin::B_Spin);

    // While the reels turn it is dimmed; grey would flash at every spin.
    control.greysWhenOff = false;
    // The captures refer to the scene's own objects and not to locals of this function, so the
    // copies kept by the three events still work after it has returned. The face is dimmed by its
    // colour, which leaves its picture free for the auto-spin to swap.
    const auto showReady = [&halo, &face = *control.object().get<Image>()](bool ready) {
        halo.setActive(ready);
        face.color = ready ? palette::white : rgb(0x9a94a8);
    };
    // A spin can be announced by either of two events, and both dim the button. Only spinFinished
    // lights it again, so a spin that did not end with it would leave the button dim.
    scene.spin.spinStarted.subscribe(control, [showReady] { showReady(false); });
    scene.spin.spinTakenUp.subscribe(control, [showReady] { showReady(false); });
    scene.spin.spinFinished.subscribe(control, [showReady] { showReady(true); });

    auto& autoSpin = scene.logic.add<AutoSpin>();
    const Button& toggle = namedButton(scene, "TouchButtonAutoSpin", "icons/auto", "AUTO", -82)
                               .onTap(autoSpin, &AutoSpin::TouchButtonAutoSpin)
                               .onTap(info, &ShowInfo::B_SetTextureAutoSpin);
    autoSpin.spin = scene.spin;
    autoSpin.buttonSpin = faceOf(control, "ui/spin_pressed");
    // Both components get the face of the same button, so a picture set by one is what the other
    // finds there. It is taken while the button still wears its resting picture.
    autoSpin.buttonAutoSpin = info.autoSpinButton = faceOf(toggle, style::confirm.round);
    scene.gameManager.autoSpin = autoSpin;
}

void addTurbo(MachineScene& scene) {
    Button& control = namedButton(scene, "Turbo", "icons/turbo", "TURBO", 92).onTap(scene.spin, &Spin::Turbo);
    Object& face = control.object();
    auto& turbo = scene.logic.add<ButonTurbo>();
    // The spin reaches the turbo's display through this link, while the button reaches the spin
    // through its tap handler.
    scene.spin.buttonTurbo = turbo;
    turbo.buttonSimple = faceOf(control, style::confirm.round);
    // The bar runs from -71 to -93 and so begins just under the tag, which ends at -69.
    turbo.BackgroundfillAmountEffect = progressBar(face, "ui/bar_gold", {.at = {0, -82}, .size = {116, 22}});

    Image& flash = image(face, "fx/ring", {.size = {128, 128}});
    flash.color = palette::red;
    flash.object().hide();
    // The ring goes behind the button's other children, so it hides neither the tag nor the icon.
    // It is 128 wide on a button of 100, so a rim of 14 shows all round.
    flash.object().setSiblingIndex(0);
    turbo.effectDontLoadMore = flash.object();

    // The two counters share the top of the button: this badge takes the right corner and the pill
    // with the spins takes the left.
    Object& badge = image(face, "ui/badge", {.at = {42, 38}}).object();
    turbo.countTurbo = label(badge, "", text::number.sized(24), {.size = {30, 32}});
    turbo.countTurbo->object().punchGain = 0.25f;

    Object& spins = image(face, "ui/pill", {.at = {-44, 40}, .size = {58, 32}}).object();
    image(spins, "icons/auto", {.at = {-11, 0}, .size = {20, 20}});
    turbo.countTurboSpins = label(spins, "", text::number.sized(20), {.at = {11, 0}, .size = {20, 26}});
}

}  // namespace

void addControls(MachineScene& scene) {
    // ShowInfo comes first because the bars, the bets, the spin buttons and the paytable all bind
    // to it or fill in its fields. The lines shop adds to the info and bet buttons made here, so
    // this must run before addLinesShop.
    auto& info = scene.logic.add<ShowInfo>();
    scene.guiManager.showInfo = info;
    addTopBar(scene, info);
    for (std::size_t step = 0; step < bets.size(); ++step) addBetButton(scene, info, step);
    addWinDisplay(scene);
    addSpinButtons(scene, info);
    addTurbo(scene);
    addPaytable(scene, info);
}

}  // namespace vellorin
