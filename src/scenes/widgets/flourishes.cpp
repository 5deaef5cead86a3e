/*
 * Adds decorative movement to labels and objects: colour changes, travelling glints, a draining
 * sheen, a swing and a searchlight. Each function sets up one of the game's movers or sequencers
 * and leaves the running to it. Colours are read from the label at the time of the call, so a
 * label needs its final colour first. dartingGlint and drainingSheen return their behaviour, since
 * what they build starts unseen and the caller has to set it going.
 */
#include "scenes/widgets/flourishes.h"

#include "presentation/movers.h"
#include "presentation/sequencers.h"
#include "scenes/widgets/effects.h"

namespace vellorin {

void shimmer(Label& words, Color color) {
    auto& effect = words.object().add<EffectText>();
    effect.startColor = words.color;
    effect.lerpedColor = color;
}

// `cue` and the label may be different objects: each time `cue` is enabled, the label changes
// colour.
void blushOn(Object& cue, Label& words, Color color) {
    auto& effect = words.object().add<ChangeColorText>();
    effect.startColor = words.color;
    effect.lerpedColor = color;
    cue.add<ActiveEventOnEnabled>().eventToActive.subscribe(effect, [&effect] {
        tween(effect.object()).kill();  // pulses that overlap would leave the label off its colour
        effect.ChangeColor();
    });
}

// Each spark lights the next one as it starts to fade, and the last one lights the first.
void runningGlint(Object& parent, Vec2 from, Vec2 to) {
    constexpr std::size_t count = 7;
    std::array<SpriteAlphaIn*, count> sparks{};
    for (std::size_t i = 0; i < count; ++i) {
        // Dividing by count - 1 puts the last spark exactly on `to`, so `count` must be at least
        // 2. From x = 0 to 600 the sparks stand 100 apart, by turns 12 above and 12 below the
        // line.
        const Vec2 at = from + (to - from) * (static_cast<float>(i) / (count - 1)) + Vec2{0, i % 2 ? -12.f : 12.f};
        Image& spark = image(parent, "fx/spark", {.at = at, .size = {44, 44}});
        spark.color.a = 0;
        // Only the first spark starts active; the others wait for the one before them.
        spark.object().setActive(i == 0);
        sparks[i] = &spark.object().add<SpriteAlphaIn>();
        sparks[i]->velocity = 16;
        for (const float alpha : {0.2f, 0.45f, 0.75f, 1.f, 0.9f, 0.7f, 0.5f, 0.3f, 0.15f, 0.f}) {
            sparks[i]->endColor.push_back(palette::white.withAlpha(alpha));
        }
    }
    // This needs a loop of its own, because a spark can only point to the next once all exist. The
    // remainder closes the ring: after spark 6 comes 7 % 7 = 0.
    for (std::size_t i = 0; i < count; ++i) sparks[i]->next = sparks[(i + 1) % count]->object();
}

FollowWay& dartingGlint(Object& parent, Place place) {
    Object& course = group(parent, "Glint's course", place);
    const Vec2 corner = place.size * 0.5f;
    Object& glint = group(course, "Glint", {.at = {0, -corner.y}});
    glow(glint, palette::gold, {.size = {120, 120}});
    spin(image(glint, "fx/spark", {.size = {60, 60}}).object(), 2s);
    glint.alpha = 0;

    auto& way = glint.add<FollowWay>();
    way.durationOnePointToAnotherPoint = 0.6s;
    // The course runs from the middle of the bottom edge round all four corners and back. For a
    // size of 400 x 200 it goes (-200, -100), (-200, 100), (200, 100), (200, -100), (0, -100). The
    // waypoints are children of the course and not of the glint, so they stay put as it moves.
    for (const Vec2 side : {Vec2{-1, -1}, Vec2{-1, 1}, Vec2{1, 1}, Vec2{1, -1}, Vec2{0, -1}}) {
        way.localPointsToMove.emplace_back(group(course, "Waypoint", {.at = {side.x * corner.x, side.y * corner.y}}));
    }
    return way;
}

EffectImageSimple& drainingSheen(Object& target, Vec2 size, Color color, float velocity) {
    Image& sheen = image(target, "ui/flash", {.size = size});
    sheen.color = color;
    sheen.blend = Blend::additive;
    sheen.fill = Image::Fill::fromBottom;
    // The sheen stays hidden until the caller shows the object of the returned effect.
    sheen.object().hide();
    auto& drain = sheen.object().add<EffectImageSimple>();
    drain.onlyUp = true;
    drain.velocity = velocity;
    return drain;
}

void swing(Object& target, float degrees, Seconds eachWay) {
    auto& effect = target.add<SimpleMoveRightToLeft>();
    effect.positionFinalRight = {0, 0, -degrees};
    effect.postionFinalLeft = {0, 0, degrees};
    effect.timeMove = eachWay;
}

void searchlight(Object& parent, Vec2 foot, float degrees) {
    Object& lamp = group(parent, "Searchlight", {.at = foot});
    // The beam's centre lies 380 above the lamp's origin, so turning the lamp sweeps the beam
    // about its foot.
    glow(lamp, palette::blue.withAlpha(0.6f), {.at = {0, 380}, .size = {230, 1400}});
    lamp.rotation.z = degrees;
    lamp.add<SimpleRotationEffect>().direction = {0, 0, degrees};
}

}  // namespace vellorin
