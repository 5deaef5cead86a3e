// The effects that a machine's behaviours fire by number.
#include "platform/animator.h"
#include "scenes/machine/machine_scene.h"
#include "scenes/widgets/effects.h"

namespace vellorin {
namespace {

using namespace machineLayout;

// A flash, a widening ring and sparks, after which `ending` is done to the object.
void furnishBurst(Object& burst, Color color, float reach, void (Object::*ending)()) {
    constexpr Seconds length = 0.7s;
    Object& flash = glow(burst, color, {.size = {reach * 1.8f, reach * 1.8f}}).object();
    Image& ring = image(burst, "fx/ring", {.size = {reach, reach}});
    ring.color = color;
    particles(burst, fx::sparks(color, reach));
    burst.add<Animator>(length)
        .track(flash.alpha, {{0s, 1}, {0.45s, 0}})
        .trackScale(ring.object(), {{0s, 0.3f}, {0.5s, 1.6f, Ease::OutQuad}})
        .track(ring.color.a, {{0.15s, 1}, {0.5s, 0}})
        .at(length)
        .subscribe(burst, ending);
}

Template cellBurst(Color color) {
    return [color](Object& copy) { furnishBurst(copy, color, 170, &Object::destroy); };
}

Object& interfaceBurst(MachineScene& scene, Color color, float reach) {
    Object& burst = hiddenGroup(scene.effects, "Burst");
    furnishBurst(burst, color, reach, &Object::hide);
    return burst;
}

// It strikes from the top of the screen, flickers and is gone.
Object& lightning(MachineScene& scene, float x, float lean) {
    constexpr Seconds length = 0.6s;
    Object& strike = hiddenGroup(scene.effectParticle.object(), "Lightning", {.at = {x, 90}, .scale = 1.15f});
    strike.rotation.z = lean;
    Object& bolt = image(strike, "fx/lightning").object();
    glow(strike, palette::blue, {.at = {0, -240}, .size = {220, 160}});
    particles(strike, fx::sparks(palette::blue, 140), {0, -240});
    strike.add<Animator>(length)
        .track(strike.alpha, {{0s, 1}, {0.1s, 0.3f}, {0.16s, 1}, {0.28s, 0.4f}, {0.34s, 1}, {length, 0}})
        .track(bolt.scale.x, {{0.1s, 1}, {0.11s, -1}, {0.28s, -1}, {0.29s, 1}})
        .at(length)
        .subscribe(strike, &Object::hide);
    return strike;
}

Object& selectionHighlight(MachineScene& scene) {
    Image& aura = image(scene.effectParticle.object(), "fx/aura", {.size = cellSize + Vec2{44, 44}});
    aura.hollow = true;
    aura.object().hide();
    pulse(aura.object(), 0.06f, 0.7s);
    return aura.object();
}

}  // namespace

void addMachineEffects(MachineScene& scene) {
    EffectParticle& effects = scene.effectParticle;
    effects.efectElectricBigWin = {lightning(scene, 0, 0), lightning(scene, -340, 12), lightning(scene, 340, -12)};
    effects.particleListPowerUp = {cellBurst(palette::gold), cellBurst(palette::blue), cellBurst(rgb(0xff8a3c))};
    effects.particleListScenary = {cellBurst(scene.theme.accent), cellBurst(palette::green), cellBurst(palette::pink)};
    effects.particleList = {cellBurst(palette::white), cellBurst(palette::blue), cellBurst(palette::lilac),
                            cellBurst(palette::pink)};
    effects.particleEffectLoop = {selectionHighlight(scene)};
    for (std::size_t reel = 0; reel < reelCount; ++reel) {
        // On the frame above and below each reel, where a burst cannot be taken for a symbol turning wild.
        const Vec2 middle = cellCentre(cellIndex(1, reel)), toFrame{0, windowSize.y / 2 + 22};
        effects.refePosition1.emplace_back(group(effects.object(), "Above a reel", {.at = middle + toFrame}));
        effects.refePosition2.emplace_back(group(effects.object(), "Below a reel", {.at = middle - toFrame}));
    }

    // A line is bought, its pearl is added, its marker lights, and the lines bar is full.
    scene.effectManager2D.effects = {
        interfaceBurst(scene, palette::green, 150), interfaceBurst(scene, palette::white, 110),
        interfaceBurst(scene, palette::gold, 110), hiddenBurst(scene.effects, fx::confetti()).object()};
}

}  // namespace vellorin
