// The object "Bonus": the pop-up that starts a game, and the one with its result and the double-bonus meter.
#include "results/specific_result.h"
#include "scenes/bonus/bonus_scene.h"
#include "scenes/widgets/effects.h"
#include "slot/bonus/doble_bonus_manager.h"

namespace vellorin {
namespace {

// The emblem is read from SpecificResult::instance while the scene is built, so that object must
// exist by now, with the theme's symbols in AllCards. A theme without a bonus symbol shows its
// first symbol here.
void addStartPopup(Object& root, BonusManager& manager) {
    const Picture emblem = SpecificResult::instance->GetSpecificCard(symbol::Bonus).sprite;
    const Popup panel = popup(root, "Start", {.es = "¡Juego de bonus!", .pt = "Jogo de bônus!", .en = "Bonus game!"},
                              {.size = {620, 500}});
    rays(panel.body, palette::gold.withAlpha(0.7f), {.at = {0, 60}, .size = {330, 330}});
    pulse(image(panel.body, emblem, {.at = {0, 60}, .scale = 1.4f}).object());
    particles(panel.body, fx::twinkles({480, 240}), {0, 60});
    caption(panel.body,
            {.es = "Te esperan monedas y diamantes escondidos",
             .pt = "Moedas e diamantes escondidos esperam por você",
             .en = "Hidden coins and diamonds are waiting for you"},
            text::body, {.at = {0, -88}, .size = {480, 58}});
    Button& start =
        button(panel.body, "StartBonusGame", style::confirm, words::start, {.at = {0, -168}, .size = {280, 84}});
    pulse(start.onTap(manager, &BonusManager::StartBonusGame).object(), 0.04f);
    particles(panel.root, fx::confetti(), {0, 120});
    // The manager is given the root of the pop-up, not its body, so that whatever it does to the
    // pop-up takes in the confetti, which hangs on the root.
    manager.popUpInicio = panel.root;
}

// The two numbers of one currency. `total` is filled through the BonusManager and `extra` through
// the double-bonus meter; both start as empty texts.
struct TotalRow {
    Label& total;
    Label& extra;
};

// The chest's additions stand at the right end of the rows, in a group of their own.
TotalRow addTotalRow(Object& totals, Object& extras, Picture heap, int line) {
    const float y = 120 - 100 * static_cast<float>(line);
    Object& plate = image(totals, "ui/inset", {.at = {0, y}, .size = {440, 88}}).object();
    // The rows spring up one after another, with delays of 0.15, 0.27 and 0.39 seconds. A change
    // here also concerns resultRisesIn, which has to outlast the last row: 0.75 leaves it 0.36
    // seconds to settle.
    springUp(plate, 0.15s + 0.12s * static_cast<float>(line));
    glow(plate, palette::gold.withAlpha(0.4f), {.at = {-156, 0}, .size = {150, 110}});
    image(plate, heap, {.at = {-156, 6}, .scale = 0.58f});
    // The total hangs on the plate and springs up with it, so its own height is 0. The extra hangs
    // on the other group and has to repeat the row's y to end up level with it.
    return {label(plate, "", text::prize.sized(60).aligned(Align::left), {.at = {-6, 0}, .size = {166, 74}}),
            label(extras, "", text::number.sized(34).colored(palette::green).aligned(Align::right),
                  {.at = {142, y}, .size = {124, 60}})};
}

// The last row of the totals has sprung into place by then.
constexpr Seconds resultRisesIn = 0.75s;

// Fills fields of both the manager and the meter, so both must exist before the call.
void addTotals(Object& body, BonusManager& manager, DobleBonusManager& meter) {
    // Both groups take the same origin; moving just one would pull the additions out of line with
    // their rows.
    constexpr Vec2 column{-220, 10};
    Object& totals = group(body, "Totals", {.at = column});
    // Hidden at first and handed to the meter as resultDobleBonus, so that the additions can
    // appear as one, apart from the totals.
    Object& extras = hiddenGroup(body, "Chest prize", {.at = column});
    springUp(extras);
    const TotalRow coins = addTotalRow(totals, extras, "goods/coins_free", 0);
    const TotalRow diamonds = addTotalRow(totals, extras, "goods/diamonds_few", 1);
    const TotalRow stars = addTotalRow(totals, extras, "goods/stars", 2);
    particles(totals, fx::twinkles({420, 280}, 8), {0, 20});
    particles(extras, fx::sparks(palette::green), {140, 20});
    manager.popUpFinishCoinTotal = coins.total;
    manager.popUpFinishDiamantTotal = diamonds.total;
    manager.popUpFinishStarTotal = stars.total;
    meter.moneyExtra = coins.extra;
    meter.diamantExtra = diamonds.extra;
    meter.starExtra = stars.extra;
    meter.resultDobleBonus = extras;
}

// The meter is a component of its own plate, and the chest picture and the lamps are children of
// that plate.
DobleBonusManager& addMeter(Object& body) {
    Object& plate = image(body, "ui/inset", {.at = {230, 30}, .size = {420, 288}}).object();
    auto& meter = plate.add<DobleBonusManager>();
    glow(plate, palette::pink.withAlpha(0.5f), {.at = {0, 66}, .size = {260, 170}});
    meter.cofreDoubleBonus = image(plate, "chests/special_closed", {.at = {0, 78}, .size = {165, 154}}).object();
    // Lamp i stands at 84 * (i - 1), so lamps 0, 1 and 2 are at -84, 0 and 84. The cast comes
    // before the subtraction because i is unsigned, and 0 - 1 would wrap round to a huge number.
    for (std::size_t i = 0; i < meter.bonusOn.size(); ++i) {
        const Vec2 at{84 * (static_cast<float>(i) - 1), -34};
        meter.bonusOff[i] = image(plate, "meta/lamp_off", {.at = at}).object();
        // The lit lamp is added after the unlit one, at the same spot, so it covers it when both
        // are shown. Its sparks are its children and go with it.
        meter.bonusOn[i] = image(plate, "meta/lamp_on", {.at = at}).object();
        particles(*meter.bonusOn[i], fx::sparks(palette::gold, 90));
    }
    meter.description = label(plate, "", text::body.sized(22), {.at = {0, -104}, .size = {390, 60}});
    return meter;
}

// The collect button and the chest's button share a place; the meter shows the one that leads on.
void addResultPopup(Object& root, BonusManager& manager) {
    const Popup panel =
        popup(root, "Result", {.es = "¡Ganaste!", .pt = "Você ganhou!", .en = "You won!"}, {.size = {980, 520}});
    // The meter comes before the totals, as addTotals() writes the labels of the additions into
    // it.
    DobleBonusManager& meter = addMeter(panel.body);
    meter.bonusManager = manager;
    addTotals(panel.body, manager, meter);

    constexpr Place wayOn{.at = {0, -178}, .size = {300, 84}};
    meter.butonCollect = button(panel.body, "FinishBonus", style::confirm, words::collect, wayOn)
                             .onTap(manager, &BonusManager::FinishBonus)
                             .object();
    meter.buttonCollectDobleBonus = button(panel.body, "b_PayDobleBonus", style::premium,
                                           {.es = "Abrir cofre", .pt = "Abrir baú", .en = "Open chest"}, wayOn)
                                        .onTap(meter, &DobleBonusManager::b_PayDobleBonus)
                                        .object();
    // Both buttons start hidden. They share one place, so showing both would lay one over the
    // other.
    for (const auto& control : {meter.butonCollect, meter.buttonCollectDobleBonus}) {
        control->hide();
        pulse(*control, 0.04f);
    }
    meter.resultRisesIn = resultRisesIn;
    manager.popUpFinish = panel.root;
}

}  // namespace

// The manager is added first, because the buttons of both pop-ups are bound to it while they are
// built.
void buildBonusPopups(Object& root) {
    auto& manager = root.add<BonusManager>();
    addStartPopup(root, manager);
    addResultPopup(root, manager);
}

}  // namespace vellorin
