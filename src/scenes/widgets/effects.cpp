/*
 * Attaches idle motions, glows, particles and curtains to objects that screens have already built.
 * The motions work through an Animator with keyed tracks, whose end values are worked out once,
 * when the function is called. Size and place an object first and add its motion afterwards, or
 * the motion will bring back the old values. The fx functions only describe a style; particles,
 * hiddenBurst and burstTemplate turn one into a working component.
 */
#include "scenes/widgets/effects.h"

#include <utility>

#include "platform/animator.h"

namespace vellorin {
namespace {

// From one value to the other and back, without end.
std::vector<Key> toAndFro(float from, float to, Seconds period) {
    // The first and last keys are equal, so a looping track joins without a jump. For 1 to 1.06 in
    // 1.2 s, the peak comes at 0.6 s.
    return {{0s, from}, {period / 2, to}, {period, from}};
}

}  // namespace

// The object grows from 0.8 of its present scale with a slight overshoot, and fades in during the
// first 0.12 s. Alpha ends at 1 whatever it was before, so this does not suit an object meant to
// stay half transparent.
void springUp(Object& target, Seconds delay) {
    const float scale = target.scale.x;
    target.add<Animator>(delay + 0.3s)
        .trackScale(target, {{delay, scale * 0.8f}, {delay + 0.3s, scale, Ease::OutBack}})
        .track(target.alpha, {{delay, 0}, {delay + 0.12s, 1}});
}

// `growth` is a share of the present scale: 0.06 on an object scaled to 1.4 peaks at 1.484.
void pulse(Object& target, float growth, Seconds period) {
    target.add<Animator>(period, true)
        .trackScale(target, toAndFro(target.scale.x, target.scale.x * (1 + growth), period));
}

void bob(Object& target, float height, Seconds period) {
    // The rest height is copied into the keys, so an object moved later would be pulled back to
    // it.
    const float rest = target.position.y;
    target.add<Animator>(period, true).track(target.position.y, toAndFro(rest, rest + height, period));
}

void sway(Object& target, float degrees, Seconds period) {
    // The swing is centred on an angle of 0, not on the angle the target has now.
    target.add<Animator>(period, true).track(target.rotation.z, toAndFro(-degrees, degrees, period));
}

void spin(Object& target, Seconds period) {
    // A full turn ends on the angle it began with, and the linear ease keeps the speed even across
    // the join.
    target.add<Animator>(period, true).track(target.rotation.z, {{0s, 0}, {period, -360, Ease::Linear}});
}

void blink(Object& target, float faintest, Seconds period) {
    // The bright end is full alpha, not the target's present alpha.
    target.add<Animator>(period, true).track(target.alpha, toAndFro(1, faintest, period));
}

SimpleZoomEffect& punch(Object& target, float growth) {
    auto& effect = target.add<SimpleZoomEffect>();
    // It starts disabled so that building the screen does not play it. Enabling it does.
    effect.disable();
    effect.scale = Vec3::all(growth);
    effect.scaleVibrato = 4;
    effect.scaleElasticity = 0.4f;
    return effect;
}

Image& glow(Object& parent, Color color, Place place) {
    Image& added = image(parent, "fx/glow", place);
    added.color = color;
    added.blend = Blend::additive;
    return added;
}

Image& rays(Object& parent, Color color, Place place) {
    Image& added = glow(parent, color, place);
    // The glow's colour, place and additive blend are kept and only the picture is swapped. One
    // turn in 24 s is 15 degrees a second.
    added.picture = "fx/rays";
    spin(added.object(), 24s);
    return added;
}

Particles& particles(Object& parent, ParticleStyle look, Vec2 at) {
    return group(parent, "Particles", {.at = at}).add<Particles>(std::move(look));
}

Particles& hiddenBurst(Object& parent, ParticleStyle look, Vec2 at) {
    return hiddenGroup(parent, "Burst", {.at = at}).add<Particles>(std::move(look), Particles::Ending::hide);
}

Template burstTemplate(ParticleStyle look) {
    // `look` is moved into the template once but copied for each burst, because the template may
    // be called many times.
    return [look = std::move(look)](Object& copy) { copy.add<Particles>(look, Particles::Ending::destroy); };
}

ParticleStyle fx::twinkles(Vec2 area, int count) {
    return {.picture = "fx/spark",
            .count = count,
            .loop = true,
            .life = 1.6s,
            .area = area,
            .angle = {70, 110},
            .speed = {4, 18},
            .size = {14, 34},
            .endScale = 0.4f,
            .spin = 40,
            .colors = {palette::white, palette::gold},
            .blend = Blend::additive};
}

ParticleStyle fx::sparks(Color color, float reach) {
    return {.picture = "fx/spark",
            .count = 24,
            .life = 0.7s,
            .speed = {reach * 0.3f, reach * 1.4f},
            .size = {26, 58},
            .endScale = 0.3f,
            .spin = 180,
            .colors = {color, color, palette::white}};
}

// The second colour is the first at three quarters of its brightness, which gives the pieces two
// tones.
ParticleStyle fx::shards(Color color) {
    return {.picture = "fx/shard",
            .count = 18,
            .life = 0.8s,
            .area = {60, 60},
            .angle = {10, 170},
            .speed = {160, 440},
            .gravity = 1200,
            .size = {18, 42},
            .spin = 420,
            .colors = {color, color * Color{0.75f, 0.75f, 0.75f}}};
}

ParticleStyle fx::confetti() {
    return {.picture = "fx/confetti",
            .count = 70,
            .life = 2s,
            .stagger = 0.3s,
            .area = {200, 20},
            .angle = {25, 155},
            .speed = {300, 720},
            .gravity = 800,
            .size = {12, 20},
            .spin = 540,
            .colors = {palette::gold, palette::red, palette::blue, palette::green, palette::pink}};
}

// The angles lie evenly about 90, straight up, and gravity brings the pieces down again.
ParticleStyle fx::fountain(Picture thrown) {
    return {.picture = thrown,
            .count = 36,
            .life = 1.5s,
            .stagger = 0.8s,
            .area = {80, 10},
            .angle = {55, 125},
            .speed = {480, 860},
            .gravity = 1400,
            .size = {30, 54},
            .spin = 300};
}

void openingCurtain(Object& parent) {
    Object& curtain = group(parent, "Opening curtain", {.size = widestView});
    curtain.add<Image>().color = palette::night;
    // The curtain destroys itself once it is clear, so it serves for one opening only.
    curtain.add<Animator>(curtainTime)
        .track(curtain.alpha, {{0s, 1}, {curtainTime, 0}})
        .at(curtainTime)
        .subscribe(curtain, &Object::destroy);
}

// It is hidden before its image and animator are added, and fades to dark when shown. Nothing here
// hides it again afterwards.
Object& closingCurtain(Object& parent) {
    Object& curtain = blocker(parent, "Closing curtain");
    curtain.hide();
    curtain.add<Image>().color = palette::night;
    curtain.add<Animator>(curtainTime).track(curtain.alpha, {{0s, 0}, {curtainTime, 1}});
    return curtain;
}

}  // namespace vellorin
