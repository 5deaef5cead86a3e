// A machine's particle effects: bursts on reel cells, the highlight of a selected cell, and the lightning of a big win.
// Effects are fired and forgotten, so each copy must end itself and each lightning must hide itself.
#pragma once

#include <initializer_list>
#include <vector>

#include "platform/behaviour.h"

namespace vellorin {

enum class Particle { hit_light, hit_electric, hit_electricGround, hit_pickupDiamont };

class EffectParticle : public Behaviour {
public:
    static inline Ref<EffectParticle> instance;

    // Copied, as children of this object.
    std::vector<Template> particleListScenary;
    std::vector<Template> particleListPowerUp;  // wild, swap, wild reel
    std::vector<Template> particleList;         // by `Particle`
    // Shown where they are.
    std::vector<Ref<Object>> efectElectricBigWin;  // three bolts
    std::vector<Ref<Object>> particleEffectLoop;
    // Burst k of `ActiveEffect` plays at entry k of both.
    std::vector<Ref<Object>> refePosition1, refePosition2;
    int countEffect = 5;

    void ActiveParticlePowerUp(const Object& referenceOject, int theEffect);
    void ActiveParticleScenary(const Object& referenceOject, int theEffect);
    void ActiveParticleEffectLoop(const Object& referenceOject, int theEffect);
    void DesactiveParticleLoop();

    void ShotEffectFantastic();
    void ShotEffectBigWin();
    void ShotEffectAwasome() { ShotEffectBigWin(); }
    void ShotEffectHugeWin();

    // Pairs of bursts at the reference points, one pair a second.
    void ActiveEffect(Particle currentParticle);

    void start() override { instance = this; }

private:
    void burstWithSound(const std::vector<Template>& templates, const Object& reference, int number);
    void burst(const Template& effect, const Object& reference);
    void strike(Seconds delay, std::initializer_list<int> bolts);

    Template particleToIntantiate;
};

}  // namespace vellorin
