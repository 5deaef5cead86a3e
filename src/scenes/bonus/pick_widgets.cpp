/*
 * Builds the parts that the bonus playfields share. Each pick is a Diamante on a root object, with
 * a touchable body for the picture and a hidden prize beside it; its `hit` event drives the
 * movement of the body, and `readied` clears away leftover effects. addPick() also enters the pick
 * in the game's list, from which the spawner is filled, so the picks come before the spawner. The
 * hourglass is split in two: its picture stands on the playfield, its clock under the game.
 */
#include "scenes/bonus/pick_widgets.h"

#include "platform/contacts.h"

namespace vellorin {
namespace {

struct PrizeParts {
    Object& shown;
    Label& number;
};

// Returns the group as well as the label, so that a pick can show or hide one currency with its
// light, icon and number together.
PrizeParts addPrizeKind(Object& holder, Picture icon, Color light) {
    Object& shown = group(holder, "Prize kind");
    glow(shown, light.withAlpha(0.8f), {.at = {0, 14}, .size = {190, 190}});
    image(shown, icon, {.at = {0, 20}, .size = {84, 84}});
    return {shown, label(shown, "", text::prize.sized(46), {.at = {0, -38}, .size = {170, 60}})};
}

// The three currencies lie on the same spot under one holder, and the pick gets a reference to
// each. The holder starts hidden and grows from 0.2 to full size in 0.4 seconds.
void addPrize(Diamante& pick, Vec2 at) {
    Object& holder = hiddenGroup(pick.object(), "Prize", {.at = at});
    holder.add<Animator>(0.4s).trackScale(holder, {{0s, 0.2f}, {0.4s, 1, Ease::OutBack}});
    const PrizeParts coins = addPrizeKind(holder, "icons/coin", palette::gold);
    const PrizeParts diamonds = addPrizeKind(holder, "icons/diamond", palette::blue);
    const PrizeParts stars = addPrizeKind(holder, "icons/star", palette::gold);
    pick.diamanteSeleccionado = holder;
    pick.coinImage = coins.shown;
    pick.textMoney = coins.number;
    pick.diamantImage = diamonds.shown;
    pick.textDiamonds = diamonds.number;
    pick.starImage = stars.shown;
    pick.textStar = stars.number;
}

// A hit squashes the body and rocks it.
void addRecoil(Diamante& pick, Object& body) {
    // The tracks set absolute values and end at rest, scale 1 and rotation 0, so repeated hits do
    // not add up to a lasting distortion.
    Animator& recoil = body.add<Animator>(0.22s)
                           .track(body.scale.x, {{0s, 1}, {0.04s, 1.1f}, {0.22s, 1, Ease::OutBack}})
                           .track(body.scale.y, {{0s, 1}, {0.04s, 0.9f}, {0.22s, 1, Ease::OutBack}})
                           .track(body.rotation.z, {{0s, 0}, {0.03s, -5}, {0.1s, 4}, {0.22s, 0}});
    pick.hit.subscribe(recoil, &Animator::play);
}

// A copy ends with its burst, or with the next game if the pick was hidden before that.
Template burstOn(Diamante& pick, const ParticleStyle& look) {
    // The template keeps a reference to the pick, so the pick must outlive it. The look of the
    // burst is captured by value.
    return [&pick, burst = burstTemplate(look)](Object& copy) {
        burst(copy);
        pick.readied.subscribe(copy, &Object::destroy);
    };
}

// Goes by the upper end of the game's range of touches: a game with up to 3 knocks, one with up to
// 2 only recoils.
bool takesSeveralTouches(const Bonus& game) {
    return rulesOf(game.thisGame).touches.high > 2;
}

// A touch that leaves the pick standing must be seen to land, at once: the body hops and wobbles under a white flash.
// Its picture stays as it is, and nothing here waits or counts.
void addKnock(Diamante& pick, Object& root, Object& body, const PickLook& look) {
    // The flash hangs on the root, not the body, so it stays in place while the body hops and is
    // not cut off by a window. Its alpha of 0 keeps it unseen until the first hit.
    Object& flash = glow(root, palette::white, {.at = look.pictureAt, .size = look.place.size * 1.4f}).object();
    flash.alpha = 0;
    constexpr Seconds length = 0.32s;
    // The height is animated as an absolute value that returns to 0, which fits because addPick()
    // places the body at the origin of its parent. Giving the touch area an offset would make the
    // body jump at each hit.
    Animator& knock = body.add<Animator>(length)
                          .track(body.position.y, {{0s, 0}, {0.06s, 18, Ease::OutQuad}, {0.2s, 0, Ease::InQuad}})
                          .track(body.scale.x, {{0s, 1}, {0.05s, 0.9f}, {0.2s, 1}, {0.24s, 1.12f}, {length, 1}})
                          .track(body.scale.y, {{0s, 1}, {0.05s, 1.12f}, {0.2s, 1}, {0.24s, 0.88f}, {length, 1}})
                          .track(body.rotation.z, {{0s, 0}, {0.05s, -8}, {0.14s, 6}, {0.24s, -3}, {length, 0}})
                          .track(flash.alpha, {{0s, 0}, {0.03s, 0.9f}, {0.3s, 0}})
                          .trackScale(flash, {{0s, 0.6f}, {0.3s, 1.2f, Ease::OutQuad}});
    pick.hit.subscribe(knock, &Animator::play);
}

// The pieces of the pick and, brighter, a spray of sparks.
Template knockBurst(Diamante& pick, const ParticleStyle& chips) {
    ParticleStyle sparks = fx::sparks(palette::white, 150);
    sparks.count = 12;
    sparks.life = 0.45s;
    sparks.colors = {palette::white, palette::gold};
    sparks.blend = Blend::additive;
    // The sparks get a child object of their own, since one copy has to carry two different
    // bursts. The child belongs to the copy and is destroyed with it.
    return [pieces = burstOn(pick, chips), sparks = burstTemplate(sparks)](Object& copy) {
        pieces(copy);
        sparks(copy.addChild());
    };
}

}  // namespace

// The root takes the place and scale of the look, and everything else is laid out relative to it.
// The references in the result belong to objects of the scene and hold as long as those do.
PickParts addPick(Object& field, Bonus& game, const PickLook& look, std::optional<Place> window) {
    Object& root = group(field, "Pick", {.at = look.place.at, .scale = look.place.scale});
    auto& pick = root.add<Diamante>();
    pick.thisPocketGame = game.thisGame;
    const bool knocks = takesSeveralTouches(game);
    pick.particulaEffect = burstOn(pick, look.burst);
    // This is the effect of a single hit; the one above belongs to the finished pick. Both are
    // tied to the pick's `readied` event through burstOn().
    pick.particulaEffect2 = knocks ? knockBurst(pick, look.chips) : burstOn(pick, look.chips);
    game.diamantesGO.emplace_back(pick);

    // Without a window the opening is a plain group that clips nothing, so the layout below is the
    // same in both cases.
    Object& opening = group(root, "Opening", window.value_or(Place{}));
    opening.clips = window.has_value();
    Button& touch = touchArea(opening, "b_CargarElPremioEnElBonus", {.size = look.place.size});
    // Reacts when the finger goes down rather than when it lifts, so a quick series of touches
    // counts without delay.
    touch.onTap(pick, &Diamante::b_CargarElPremioEnElBonus).firesOnPress = true;
    Object& body = touch.object();
    pick.mySpriteRender = image(body, look.picture, {.at = look.pictureAt});
    if (knocks) {
        addKnock(pick, root, body, look);
    } else {
        addRecoil(pick, body);
    }
    // The prize hangs on the root, outside the opening, so a window does not cut it off. Added
    // last, it also lies over the body.
    addPrize(pick, look.prizeAt);
    return {pick, root, body, pick.mySpriteRender->object()};
}

void setAdrift(const PickParts& parts, Vec2 direction) {
    parts.root.setSiblingIndex(0);  // those that appear first, and will be lost first, lie on top
    auto& drift = parts.root.add<MoveBarril>();
    drift.direction = direction;
    drift.ocean = parts.pick.thisPocketGame == PocketsGames::Ocean;
    parts.root.add<Collider>(Collider::Kind::body, 50.f);
    // Set by addPick(), so the parts must come from there.
    Object& prize = *parts.pick.diamanteSeleccionado;
    // The prize rises for 1.2 seconds and starts to fade at 0.8. When it is gone, the whole root
    // is hidden, and with it the drifting pick.
    prize.add<Animator>(1.2s)
        .track(prize.position.y, {{0s, 0}, {1.2s, 70, Ease::OutQuad}})
        .track(prize.alpha, {{0.8s, 1}, {1.2s, 0}})
        .at(1.2s)
        .subscribe(parts.root, &Object::hide);
}

// Call it after the last addPick(): `barrils` is filled from the game's list once, here. The
// spawner starts disabled, so nothing appears before it is switched on.
ThePirateSpawner& addSpawner(Object& field, Bonus& game, std::span<const Vec2> points) {
    auto& spawner = group(field, "Spawner").add<ThePirateSpawner>();
    spawner.disable();
    spawner.barrils = game.diamantesGO;
    for (const Vec2 point : points) spawner.pointOfSpawm.emplace_back(group(spawner.object(), "Point", {.at = point}));
    game.spawner = spawner;
    return spawner;
}

// `flip` must be well below `turn`: the stream is at full strength from 1.2 * flip to 0.99 * turn,
// and those moments have to stay in order. With a turn of 10 seconds and a flip of 1, it flows
// from 1.2 to 9.9.
WatchSandController& addHourglass(Object& field, Bonus& game, Vec2 at, Seconds turn, Seconds flip) {
    Object& stand = group(field, "Hourglass", {.at = at});
    glow(stand, palette::gold.withAlpha(0.45f), {.size = {230, 260}});
    Object& glass = group(stand, "Glass");
    Image& stream = image(glass, {}, {.at = {0, -30}, .size = {3, 62}});
    stream.color = palette::gold;
    Image& upper = image(glass, "themes/egypt/sand_top");
    Image& lower = image(glass, "themes/egypt/sand_bottom");
    // Both halves fill from the bottom, so a falling fillAmount lowers the surface of the upper
    // sand while a rising one lifts that of the lower. The glass is added after them and lies over
    // the sand.
    upper.fill = lower.fill = Image::Fill::fromBottom;
    image(glass, "themes/egypt/hourglass");

    // The clock runs beside the game's timers, so the two agree even after a chest has hidden the playfield.
    Object& clock = group(game.object(), "Hourglass clock");
    auto& watch = clock.add<WatchSandController>();
    watch.endAnimationCount = label(stand, "", text::prize, {.at = {-96, 0}, .size = {80, 90}});
    watch.animationClip = clock.add<Animator>(turn)
                              .track(glass.rotation.z, {{0s, 180}, {flip, 0}})
                              .track(upper.fillAmount, {{flip, 0.83f}, {turn, 0.5f, Ease::Linear}})
                              .track(lower.fillAmount, {{flip, 0.13f}, {turn, 0.45f, Ease::Linear}})
                              .track(stream.color.a, {{flip, 0}, {flip * 1.2f, 1}, {turn * 0.99f, 1}, {turn, 0}});
    // The end of the clip is what reports a finished turn, so `turn` sets the pace of the watch
    // and not just of the picture.
    watch.animationClip->at(turn).subscribe(watch, &WatchSandController::EndAnimation);
    // Stopped once it is wired, so that no turn runs while the scene is still being built.
    watch.Stop();
    game.watchEgypt = watch;
    return watch;
}

void addHint(Object& field, const Localized& words) {
    Object& plate = image(field, "ui/pill", {.at = {0, -331}, .size = {620, 46}}).object();
    caption(plate, words, text::body, {.size = {580, 36}});
}

// Works on its own copy, so the caller's burst stays as it was. Sizes from 10 to 20 become 7 to
// 12. The upper end shrinks more than the lower, so it must be at least 7/6 of the lower for the
// range to stay in order.
ParticleStyle chipsOf(ParticleStyle burst) {
    burst.count = 5;
    burst.life = 0.5s;
    burst.size = {burst.size.low * 0.7f, burst.size.high * 0.6f};
    return burst;
}

}  // namespace vellorin
