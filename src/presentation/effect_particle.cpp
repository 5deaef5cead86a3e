/*
 * Plays effects in two ways: templates are copied onto a reference object, while objects already
 * in the scene are shown. Numbers go through effectAt, so a wrong one is logged and skipped. The
 * win effects are timetables of strike calls, whose waits run side by side.
 */
#include "presentation/effect_particle.h"

#include "presentation/effect_list.h"
#include "profile/manager_sounds.h"

namespace vellorin {

namespace {

void placeOn(Object& effect, const Object& reference) {
    effect.setWorldPosition(reference.worldPosition());
    effect.setWorldRotation(reference.worldRotation());
}

}  // namespace

void EffectParticle::ActiveParticlePowerUp(const Object& referenceOject, int theEffect) {
    burstWithSound(particleListPowerUp, referenceOject, theEffect);
}

void EffectParticle::ActiveParticleScenary(const Object& referenceOject, int theEffect) {
    burstWithSound(particleListScenary, referenceOject, theEffect);
}

void EffectParticle::ActiveParticleEffectLoop(const Object& referenceOject, int theEffect) {
    const auto* highlight = effectAt(particleEffectLoop, theEffect);
    if (!highlight) return;
    (*highlight)->show();
    placeOn(**highlight, referenceOject);
}

void EffectParticle::DesactiveParticleLoop() {
    // Which highlight is on is not remembered, so the whole list is hidden.
    for (const auto& highlight : particleEffectLoop) highlight->hide();
}

void EffectParticle::ShotEffectFantastic() {
    strike(0.5s, {1});
    strike(1.5s, {2});
}

void EffectParticle::ShotEffectBigWin() {
    strike(0.5s, {0});
    strike(1s, {1});
    strike(1.5s, {2});
}

void EffectParticle::ShotEffectHugeWin() {
    strike(0.5s, {0, 1, 2});
    strike(2s, {0, 1, 2});
}

void EffectParticle::ActiveEffect(Particle currentParticle) {
    const auto* effect = effectAt(particleList, static_cast<int>(currentParticle));
    if (!effect) return;
    particleToIntantiate = *effect;
    // With a count of 5 the pairs fire 0, 1, 2, 3 and 4 s after the call.
    for (int pair = 0; pair < countEffect; ++pair) {
        after(pair * 1s, [this, pair] {
            for (const auto* points : {&refePosition1, &refePosition2}) {
                // The two lists are looked up separately, so a list too short for this pair does
                // not stop the other's burst.
                if (const auto* point = effectAt(*points, pair)) burst(particleToIntantiate, **point);
            }
            logLine("WaitAndPrint " + std::to_string(gameTime()));
        });
    }
}

void EffectParticle::burstWithSound(const std::vector<Template>& templates, const Object& reference, int number) {
    const auto* effect = effectAt(templates, number);
    if (!effect) return;
    burst(*effect, reference);
    // Sounds go by number alone, so entry 0 of either list has the same one; from 2 up the bursts
    // are silent.
    if (number == 0) playSound(GameSounds::light02);
    if (number == 1) playSound(GameSounds::skill03);
}

void EffectParticle::burst(const Template& effect, const Object& reference) {
    placeOn(object().instantiate("Burst", effect), reference);
}

void EffectParticle::strike(Seconds delay, std::initializer_list<int> bolts) {
    for (const int number : bolts) {
        // The number is copied into the wait because the list of bolts does not outlive the call.
        after(delay, [this, number] {
            if (const auto* bolt = effectAt(efectElectricBigWin, number)) (*bolt)->show();
        });
    }
}

}  // namespace vellorin
