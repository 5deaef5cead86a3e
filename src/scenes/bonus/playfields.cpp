/*
 * Builds the playfields of the six bonus themes: `addPick` creates a pick and hands back its
 * parts, and the helpers hang pictures, animations and event handlers on them. Diamonds, vases,
 * windmills and bears get fixed places, while barrels and fish are built in advance as pools, set
 * adrift to the left and given a spawner with its points. What a win, a miss or the passing of
 * time changes on a piece is put back by handlers of `readied` or `started`, so a new lasting
 * change needs its reset there too. Handlers hold references to scene objects, not to the local
 * `PickParts`.
 */
#include "scenes/bonus/playfields.h"

#include <array>
#include <string>

#include "platform/contacts.h"
#include "scenes/bonus/pick_widgets.h"
#include "scenes/tuning.h"

namespace vellorin {
namespace {

// The spawners' pools cover a game of this many picks: a "Bonus" on every reel, and one to spare.
constexpr int longestGame = 6 + tuning::extraBonusPicks;

// `stage("egypt", 1)` gives "themes/egypt/pick_1". The theme becomes a std::string first, because
// the literal before it has no `+` for a string_view.
std::string stage(std::string_view theme, std::size_t number) {
    return "themes/" + std::string(theme) + "/pick_" + std::to_string(number);
}

// Both callers also pass stage 0 to `addPick` as the picture, so the first entry of `status` is
// the look the pick is built with. A theme that uses this needs the three pictures pick_0, pick_1
// and pick_2.
void crackInStages(Diamante& pick, std::string_view theme) {
    pick.status = {stage(theme, 0), stage(theme, 1), stage(theme, 2)};
}

// A sunburst behind the prize of a pick that stays on the field.
void addWinRays(const PickParts& parts, Color color) {
    // The rays hang on the root at the position of `diamanteSeleccionado`, which therefore has to
    // be set by `addPick` before this runs.
    Object& shine =
        rays(parts.root, color, {.at = parts.pick.diamanteSeleccionado->position.xy(), .size = {250, 250}}).object();
    // New children come last and are drawn in front, so the rays have to be moved to the first
    // place to lie behind the prize.
    shine.setSiblingIndex(0);
    parts.pick.extraEffect = shine;
}

// The angles 20 to 160 form a fan that is even on both sides of 90. Barrels pass a positive
// gravity for their splinters and smoke, the ocean a negative one for its bubbles.
ParticleStyle spray(Picture drop, float gravity) {
    return {.picture = drop,
            .count = 14,
            .life = 0.7s,
            .area = {70, 40},
            .angle = {20, 160},
            .speed = {90, 330},
            .gravity = gravity,
            .size = {14, 38},
            .colors = {palette::white, rgb(0xbfeaff)}};
}

}  // namespace

// ---- Fruits: seven diamonds on cushions

void addDiamonds(Object& field, Bonus& game) {
    constexpr std::array<Vec2, 7> cushions{
        {{-260, -135}, {0, -125}, {260, -135}, {-390, -265}, {-130, -280}, {130, -280}, {390, -265}}};
    constexpr std::array colors{palette::blue, palette::pink, palette::green};
    for (std::size_t i = 0; i < cushions.size(); ++i) {
        image(field, "themes/fruits/pedestal", {.at = cushions[i]});
        // Seven cushions share three kinds in turn: 0, 1, 2, 0, 1, 2, 0. The kind picks both the
        // picture and the color, so the order of `colors` must match the numbers of the pictures.
        const std::size_t kind = i % colors.size();
        const PickParts diamond = addPick(field, game,
                                          {.picture = stage("fruits", kind),
                                           .place = {.at = cushions[i] + Vec2{0, 84}, .size = {160, 160}},
                                           .prizeAt = {0, 16},
                                           .burst = fx::shards(colors[kind]),
                                           .chips = chipsOf(fx::shards(colors[kind]))});
        // Each diamond gets its own time, from 2 s for the first to 2 + 0.17 * 6 = 3.02 s for the
        // last, so that they don't move in step.
        bob(diamond.picture, 8, 2s + 0.17s * static_cast<float>(i));
        particles(diamond.picture, fx::twinkles({130, 110}, 2));
        addWinRays(diamond, colors[kind]);
    }
}

// ---- Egypt: four vases against an hourglass

void addVases(Object& field, Bonus& game) {
    constexpr Color clay = rgb(0xe79a4b);
    for (const Vec2 at : {Vec2{-360, -160}, Vec2{-120, -130}, Vec2{120, -130}, Vec2{360, -160}}) {
        const PickParts vase = addPick(field, game,
                                       {.picture = stage("egypt", 0),
                                        .place = {.at = at, .size = {200, 260}, .scale = 1.1f},
                                        .burst = fx::shards(clay),
                                        .chips = chipsOf(fx::shards(clay))});
        crackInStages(vase.pick, "egypt");
        // Makes holding a finger on the vase count as repeated taps, which the hint below promises
        // to the player.
        vase.body.add<RepeatWhileHeld>();
        addWinRays(vase, palette::gold);
    }
    addHourglass(field, game, {530, 190}, 0.6s, 0.06s);
    addHint(field, {.es = "Toca un jarrón o mantenlo presionado",
                    .pt = "Toque em um vaso ou mantenha pressionado",
                    .en = "Tap a vase, or hold your finger on it"});
}

// ---- Pirates: barrels fall from the ship and drift onto the rocks

namespace {

// The voyage moves the group while sway and bob move the hull inside it, so the two motions add up
// instead of overwriting each other's position.
void addShip(Object& field, Bonus& game) {
    constexpr Vec2 anchorage{390, 150};
    Object& ship = group(field, "Ship", {.at = anchorage, .scale = 0.85f});
    Object& hull = image(ship, "themes/pirates/ship").object();
    sway(hull, 1.5f, 3s);
    bob(hull, 5);

    auto& voyage = ship.add<Animator>(3.5s).track(ship.position.x, {{0s, anchorage.x}, {3.5s, 1060, Ease::InQuad}});
    // Disabled at once, so that the ship stays at anchor until `spawningEnded` plays the voyage.
    voyage.disable();
    game.spawningEnded.subscribe(voyage, &Animator::play);
    // A new game may start with the ship at x = 1060 or still under way. The animator is stopped
    // before x is put back, or its track would go on writing the position.
    game.started.subscribe(voyage, [&voyage, &ship] {
        voyage.disable();
        ship.position.x = anchorage.x;
    });
}

void addRocks(Object& field) {
    image(field, "themes/pirates/rocks", {.at = {-640, -100}, .scale = 0.62f});
    image(field, "themes/pirates/rocks", {.at = {-560, -150}, .scale = 0.5f}).object().rotation.y = 180;
    image(field, "themes/pirates/rocks", {.at = {-610, -240}, .scale = 0.55f});
    image(field, "themes/pirates/rocks", {.at = {-540, -295}, .scale = 0.3f});
    // The rock pictures stop nothing by themselves. This invisible strip does, from x = -720 to
    // -520 over the whole height of the screen, so it has to move along if the rocks are moved.
    group(field, "Reef", {.at = {-620, 0}, .size = {200, screenSize.y}}).add<Collider>(Collider::Kind::obstacle);
}

// Builds one barrel of the pool. Its place has a size and a scale but no position, since the
// spawner is given the points where barrels land.
void addBarrel(Object& field, Bonus& game) {
    const ParticleStyle staves = fx::shards(rgb(0xc47a35));
    const PickParts barrel = addPick(field, game,
                                     {.picture = stage("pirates", 0),
                                      .place = {.size = {170, 160}, .scale = 0.85f},
                                      .burst = staves,
                                      .chips = spray("fx/dot", 900)});
    setAdrift(barrel, {-0.5f, 0});
    sway(barrel.picture, 8, 1.3s);
    // The barrel appears 110 above its place, dips 16 below it at 0.2 s and settles at 0.4 s. Only
    // the picture falls, so the fall is relative to wherever the barrel itself has drifted.
    barrel.picture.add<Animator>(0.4s)
        .track(barrel.picture.position.y, {{0s, 110}, {0.2s, -16, Ease::InQuad}, {0.4s, 0}})
        .track(barrel.picture.alpha, {{0s, 0}, {0.08s, 1}});

    Object& wake = image(barrel.body, "themes/pirates/wake", {.at = {4, -54}}).object();
    springUp(wake, 0.15s);
    barrel.pick.extraEffect2 = wake;
    barrel.pick.won.subscribe(wake, &Object::hide);

    // Hangs on the root and not on the body, and stays hidden as the pick's `extraEffect`. For a
    // barrel this takes the place of the rays that a lasting pick gets from `addWinRays`.
    Object& wreck = hiddenGroup(barrel.root, "Wreck");
    particles(wreck, staves);
    particles(wreck, spray("fx/smoke", 400), {-30, -30});
    // Hides the whole barrel once the staves have lived out their time. An earlier moment would
    // cut the splinters short, as they are children of the same root.
    wreck.add<Animator>(staves.life).at(staves.life).subscribe(barrel.root, &Object::hide);
    barrel.pick.extraEffect = wreck;
}

}  // namespace

void addBarrels(Object& field, Bonus& game) {
    constexpr int barrelsPerPick = 10;
    constexpr std::array<Vec2, 6> splashes{
        {{300, -50}, {470, -60}, {340, -165}, {510, -170}, {380, -275}, {540, -280}}};
    addShip(field, game);
    addRocks(field);
    Object& sea = group(field, "Barrels");
    // Ten barrels for each pick of the longest game: 60, and ten more for each of the
    // `extraBonusPicks`. The ship and the rocks come before this group, so the barrels are drawn
    // in front of them.
    for (int i = 0; i < barrelsPerPick * longestGame; ++i) addBarrel(sea, game);
    addSpawner(field, game, splashes);

    // The sand turns once, and at whatever speed it runs its animation is as long as the game.
    constexpr Seconds turn = 1s;
    WatchSandController& watch = addHourglass(field, game, {90, 240}, turn, 0.025s);
    watch.endAnimationCount->object().hide();
    // Worked out at every start from the play time of that game. With a turn of 1 s, a game of 20
    // s stretches the animation to 20 times `sandTime`.
    game.started.subscribe(watch,
                           [&watch, &game, turn] { watch.stretchAnimation(watch.sandTime * game.playTime() / turn); });
}

// ---- Paris: six windmills, each with a star to stop on its outline

namespace {

// The star fits for about 50 degrees of each turn: a third of a second at 150 degrees a second.
void addWindmill(Object& field, Bonus& game, Place place, float degreesPerSecond) {
    constexpr Vec2 hub{0, 10};
    // Two circles of radius 21 touch while their centers are less than 42 apart. On a circle of
    // radius 96 that is 2 * asin(21 / 96), about 25 degrees to either side of the outline, which
    // gives the 50 above. A longer sail or a smaller reach makes the game harder.
    constexpr float sailLength = 96, starReach = 21;
    // Set here for all mills, so callers give only the position and the scale.
    place.size = {190, 330};
    const PickParts mill = addPick(field, game,
                                   {.picture = stage("paris", 0),
                                    .place = place,
                                    .pictureAt = hub - Vec2{0, 50},
                                    .prizeAt = {0, -70},
                                    .burst = chipsOf(fx::sparks(palette::lilac)),
                                    .chips = fx::sparks(palette::gold)});
    addWinRays(mill, palette::gold);

    Object& target = image(mill.body, "themes/paris/star_target", {.at = hub + Vec2{0, sailLength}}).object();
    target.name = "Star target";
    target.add<Collider>(Collider::Kind::obstacle, starReach);
    // The star is a child of the sails and turns with them, while the target stays on the body.
    // Both are 96 above the hub, so they coincide exactly when the sails' rotation is 0.
    Object& sails = image(mill.body, "themes/paris/sails", {.at = hub}).object();
    mill.pick.molinoParis = sails.add<RotationAspa>();
    mill.pick.molinoParis->velocity = degreesPerSecond;
    Object& star = image(sails, "themes/paris/star", {.at = {0, sailLength}}).object();
    star.add<Collider>(Collider::Kind::body, starReach);
    mill.pick.colliderStar = star.add<ParisDetector>();
    Object& halo = glow(target, palette::gold, {.size = {170, 170}}).object();

    mill.pick.readied.subscribe(sails, [&sails, &halo, &body = mill.body, place] {
        // The starting angle depends on the mill's x, so the mills don't turn in step: x = -200
        // starts at 130 degrees, x = 160 at 220. The nearest to the outline is x = 520 at 310,
        // still 50 degrees away, so no star starts inside it. Check this when moving a mill.
        sails.rotation.z = 180 + place.at.x / 4;
        halo.hide();
        body.grey = false;
    });
    // The star may be stopped anywhere within its 25 degrees. Turning the sails back to rotation 0
    // brings it exactly onto the outline before the eye, and the halo lights up there.
    mill.pick.won.subscribe(sails, [&sails, &halo] {
        tween(sails).rotateLocalTo({}, 0.25s).ease(Ease::OutBack);
        halo.show();
    });
    mill.pick.missed.subscribe(mill.body, [&body = mill.body] { body.grey = true; });
}

}  // namespace

// The smaller, higher mills come first, so the front row is drawn over them. Neighbors in a row
// turn in opposite directions and no two speeds are equal: the star fits for about 0.3 s at 170
// degrees a second and 0.42 s at 120.
void addWindmills(Object& field, Bonus& game) {
    addWindmill(field, game, {.at = {-200, -10}, .scale = 0.9f}, -150);
    addWindmill(field, game, {.at = {160, -10}, .scale = 0.9f}, 170);
    addWindmill(field, game, {.at = {520, -10}, .scale = 0.9f}, -130);
    addWindmill(field, game, {.at = {-380, -155}}, 120);
    addWindmill(field, game, {.at = {-20, -150}}, -140);
    addWindmill(field, game, {.at = {340, -155}}, 160);
    addHint(field, {.es = "Toca cuando la estrella esté en su silueta",
                    .pt = "Toque quando a estrela estiver no contorno",
                    .en = "Tap when the star is inside its outline"});
}

// ---- The Ocean: blowfish puff up and drift away with the current

namespace {

// The hat sinks with the fish's head.
void addFish(Object& field, Bonus& game) {
    const PickParts fish = addPick(field, game,
                                   {.picture = stage("ocean", 0),
                                    .place = {.size = {150, 150}, .scale = 0.95f},
                                    .burst = spray("themes/ocean/bubble", -200),
                                    .chips = chipsOf(spray("themes/ocean/bubble", -200))});
    crackInStages(fish.pick, "ocean");
    setAdrift(fish, {-0.8f, -0.04f});
    fish.body.add<RepeatWhileHeld>().interval = 0.12s;
    // The fish grows out of a tenth of its size. The scale belongs to the picture, so the hat, its
    // child, grows, bobs and sways with it.
    fish.picture.add<Animator>(0.3s).trackScale(fish.picture, {{0s, 0.1f}, {0.3s, 1, Ease::OutBack}});
    bob(fish.picture, 10, 1.6s);
    sway(fish.picture, 5, 2.2s);

    Object& hat = image(fish.picture, "themes/ocean/accessory", {.at = {6, 0}}).object();
    fish.pick.accesory = hat;
    // Two touches left put the hat at 14 + 35 = 49, one at 31.5 and none at 14. It is seated on
    // `readied` as well as on `hit`, because a fish that is used again must get its hat back on
    // top.
    const auto seatHat = [&hat, &pick = fish.pick] {
        hat.position.y = 14 + 17.5f * static_cast<float>(pick.touchesLeft());
    };
    fish.pick.readied.subscribe(hat, seatHat);
    fish.pick.hit.subscribe(hat, seatHat);
}

}  // namespace

void addBlowfish(Object& field, Bonus& game) {
    constexpr int fishPerPick = 5;
    // clang-format off
    constexpr std::array<Vec2, 12> shoal{{
                               {400,   85}, {550,   95},
                  {200,   20}, {370,  -35}, {540,  -20},
        {40, -120}, {200, -130}, {370, -150}, {540, -130},
                  {130, -245}, {330, -255}, {520, -250},
    }};
    // clang-format on
    ParticleStyle bubbles = spray("themes/ocean/bubble", -30);
    // The same spray that serves as a burst becomes a backdrop here: it repeats, lives longer,
    // spreads over 1200 x 500 and moves slowly.
    bubbles.loop = true;
    bubbles.life = 4s;
    bubbles.area = {1200, 500};
    bubbles.speed = {5, 25};
    particles(field, bubbles, {0, -150});
    Object& water = group(field, "Blowfish");
    // Five fish for each pick of the longest game. That is half the barrels' number, so a faster
    // spawner would need a larger pool.
    for (int i = 0; i < fishPerPick * longestGame; ++i) addFish(water, game);
    addSpawner(field, game, shoal).theOcean = true;
    // An invisible obstacle from x = -1130 to -930, far to the left of the shoal, towards which
    // the fish drift.
    group(field, "Open sea", {.at = {-1030, 0}, .size = {200, screenSize.y}}).add<Collider>(Collider::Kind::obstacle);
}

// ---- Sugar Bariloche: nine bears pop out of their boxes

namespace {

// The box trembles, the bear looks out for most of a second and ducks again. Once caught it stays up, behind its prize.
void addBear(Object& field, Bonus& game, Vec2 rim, Seconds wait) {
    // Heights of the body. The picture is 170 high, so `hidden` puts its top at -185 + 85 = -100,
    // beneath the lower edge of the opening. A taller bear needs a lower value.
    constexpr float hidden = -185, out = -12, caught = -62;
    constexpr Vec2 opening{170, 190};
    const ParticleStyle chocolate = fx::shards(rgb(0x9a5a2c));
    const PickParts bear = addPick(field, game,
                                   {.picture = "themes/sugar/pick_0",
                                    .place = {.at = rim + Vec2{0, 70}, .size = {170, 170}},
                                    .prizeAt = {0, -100},
                                    .burst = fx::sparks(palette::pink),
                                    .chips = chipsOf(chocolate)},
                                   Place{.at = {0, opening.y / 2 - 80}, .size = opening});
    bear.pick.accesory = image(bear.picture, "themes/sugar/accessory", {.at = {0, -13}, .scale = 0.75f}).object();
    Image& wrapping = image(bear.root, "themes/sugar/box", {.at = {0, -107}});
    Object& box = wrapping.object();
    // Second among the root's children: in front of the first and behind those that follow.
    box.setSiblingIndex(1);

    // With a wait of 0.5 s the box trembles from 0.2 to 0.5 s, the bear is up at 0.72 s, starts to
    // duck at 1.45 s and is gone at 1.65 s, and the run ends at 1.8 s. The wait must be at least
    // 0.3 s, or the tremble would begin before time 0.
    Animator& peeping =
        bear.root.add<Animator>(wait + 1.3s, true)
            .track(box.rotation.z, {{wait - 0.3s, 0}, {wait - 0.22s, 4}, {wait - 0.1s, -4}, {wait, 0}})
            .track(bear.body.position.y,
                   {{wait, hidden}, {wait + 0.22s, out, Ease::OutBack}, {wait + 0.95s, out}, {wait + 1.15s, hidden}});
    bear.pick.readied.subscribe(peeping, [&peeping, &wrapping] {
        peeping.play();
        wrapping.color = palette::white;
    });
    // The peeping is stopped first, because its track writes the same `position.y` that the tween
    // is about to move. The box is darkened until the next `readied`.
    bear.pick.won.subscribe(peeping, [&peeping, &wrapping, &body = bear.body] {
        peeping.disable();
        wrapping.color = rgb(0x5a5078);
        tween(body).moveLocalTo({0, caught}, 0.35s).ease(Ease::InBack);
    });
}

}  // namespace

// The waits run from 0.5 to 2.9 s in steps of 0.3 s, mixed over both rows, so the bears first show
// up one after another in no visible order. The back row is added first and lies behind the front
// one.
void addBears(Object& field, Bonus& game) {
    addBear(field, game, {-330, -70}, 1.4s);
    addBear(field, game, {-110, -70}, 0.5s);
    addBear(field, game, {110, -70}, 2.0s);
    addBear(field, game, {330, -70}, 1.1s);
    addBear(field, game, {-440, -255}, 2.3s);
    addBear(field, game, {-220, -255}, 2.6s);
    addBear(field, game, {0, -255}, 0.8s);
    addBear(field, game, {220, -255}, 2.9s);
    addBear(field, game, {440, -255}, 1.7s);
}

}  // namespace vellorin
