// The machine's two backgrounds, the free-games counter, and the pop-ups that open and close a series.
#include "presentation/sequencers.h"
#include "results/specific_result.h"
#include "scenes/machine/machine_scene.h"
#include "scenes/widgets/effects.h"

namespace vellorin {
namespace {

// Both pop-ups carry this title, the one that opens a series and the one that closes it.
constexpr Localized freeGamesTitle{.es = "Tiros gratis", .pt = "Jogos grátis", .en = "Free Games"};

// Saves drawing a picture while this object covers it.
class Covers : public Behaviour {
public:
    explicit Covers(Graphic& covered) : covered_(covered) {}

    // Just the graphic is switched off, not its object, so nothing else on that object stops.
    // onDisable switches it on again, so the covered picture is back when the cover goes.
    void onEnable() override { covered_->disable(); }
    void onDisable() override { covered_->enable(); }

private:
    Ref<Graphic> covered_;
};

Object& addBackgrounds(MachineScene& scene) {
    Image& usual = image(scene.background, scene.theme.picture("background"));
    Object& festive = image(scene.background, scene.theme.picture("bonus_background")).object();
    // It is hidden before Covers is attached, so the usual background is not switched off while
    // the scene is being built.
    festive.hide();
    festive.add<Covers>(usual);
    // The first set is added to the background layer after both pictures, so it twinkles over
    // whichever is shown. The second belongs to the festive picture and comes and goes with it,
    // which makes 21 in place of 5 on either side during a series.
    for (const float x : {-600.f, 600.f}) {
        particles(scene.background, fx::twinkles({280, 620}, 5), {x, 0});
        particles(festive, fx::twinkles({280, 620}, 16), {x, 0});
    }
    return festive;
}

// A prize under the title: a picture in a sunburst, and a large number.
Label& addPrize(const Popup& panel, Picture picture, const Localized& words) {
    rays(panel.body, palette::gold.withAlpha(0.55f), {.at = {0, 76}, .size = {340, 340}});
    // The picture is brought to a height of 170 and keeps its proportions: one of 340 by 200
    // becomes 289 by 170. Its height must not be zero.
    pulse(image(panel.body, picture, {.at = {0, 96}, .size = picture.size() * (170 / picture.size().y)}).object());
    particles(panel.body, fx::twinkles({460, 240}), {0, 70});
    caption(panel.body, words, text::body.sized(28), {.at = {0, -10}, .size = {500, 40}});
    // The label is returned empty, and the manager keeps it to write the number of games or the
    // sum won.
    return label(panel.body, "", text::prize.sized(88), {.at = {0, -72}, .size = {460, 100}});
}

}  // namespace

void addFreeGames(MachineScene& scene) {
    scene.freeGames.backgroundMachine = addBackgrounds(scene);
    scene.freeGames.container = scene.popups;
    // The event passes a number that the sound has no use for, so a lambda takes it and drops it.
    // It captures the manager itself and not the scene parameter.
    scene.freeGames.FreeGamesFinished.subscribe(
        scene.gameManager, [&manager = scene.gameManager](int) { manager.b_PlaySoundAppearsCoin(); });

    // Hanging the effect on the background means that whatever shows the festive picture also sets
    // off the electric hit. The background must have been stored above first.
    scene.freeGames.backgroundMachine->add<ActiveEventOnEnabled>().eventToActive.subscribe(
        scene.effectParticle, &EffectParticle::ActiveEffect, Particle::hit_electric);

    // The scale applies to the label inside as well: the ribbon of 440 by 88 appears as 352 by
    // about 70.
    Object& counter = image(scene.bottomBar, "ui/ribbon", {.at = {0, 252}, .size = {440, 88}, .scale = 0.8f}).object();
    counter.hide();
    springUp(counter);
    scene.guiManager.FreeGames = label(counter, "", text::heading.sized(36), {.at = {0, 7}, .size = {300, 48}});
    scene.freeGames.guiTextFreeGamesCount = counter;
}

void buildFreeGamesPopups(Object& root) {
    // Both pop-ups use the same two places, so the button to collect stands exactly where the
    // button to start stood.
    constexpr Place panel{.at = {0, -10}, .size = {620, 520}};
    constexpr Place action{.at = {0, -176}, .size = {270, 80}};
    // The manager sits on the root that holds both pop-ups, not on one of them, so hiding a pop-up
    // does not switch the manager off.
    auto& manager = root.add<FreeGamesManager>();

    const Popup start = popup(root, "Start", freeGamesTitle, panel);
    manager.popUpInicio = start.root;
    // The symbol's picture is taken from SpecificResult, whose instance must therefore exist
    // before these pop-ups are built.
    manager.textCountFreeGamesPopUp = addPrize(start, SpecificResult::instance->GetSpecificCard(symbol::Free).sprite,
                                               {.es = "Tiros ganados", .pt = "Jogos ganhos", .en = "Free spins won"});
    button(start.body, "StartFreeGames", style::confirm, words::start, action)
        .onTap(manager, &FreeGamesManager::StartFreeGames);
    particles(start.root, fx::confetti(), {0, 120});

    const Popup result = popup(root, "Result", freeGamesTitle, panel);
    manager.popUpFinish = result.root;
    manager.textMoneyToCollect =
        addPrize(result, "goods/coins_chest", {.es = "Ganancia total", .pt = "Ganho total", .en = "Total win"});
    button(result.body, "FinishAll", style::confirm, words::collect, action)
        .onTap(manager, &FreeGamesManager::FinishAll);
    particles(result.root, fx::fountain("icons/coin"), {0, 60});
}

}  // namespace vellorin
