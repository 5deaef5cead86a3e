/*
 * Builds the shared furniture of the chest screens as trees of objects whose movement is laid down
 * in Animators. chestProp makes the chest with its opening timeline, openByItself starts that
 * timeline after the landing, and a screen hangs its own steps on the timeline that comes back.
 * Prize cards and card backs stay hidden until such a step shows them, then travel from a pose at
 * the chest's mouth to a pose at rest. The constants of `stage` are shared, so that lid, light,
 * sparks and cards agree on one moment.
 */
#include "scenes/chests/chest_stage.h"

#include "progression/chests/manager_chest.h"
#include "scenes/widgets/counters.h"
#include "scenes/widgets/flourishes.h"

namespace vellorin {
namespace {

constexpr Vec2 chestFoot{0, -212};
constexpr float cardScale = 1.12f;

struct CurrencyArt {
    const char* card;
    const char* heap;
    Color ink;
};

// By `Consumibles`.
constexpr std::array<CurrencyArt, 3> currencyArt{{
    {"cards/coins", "goods/coins_free", rgb(0xffa82e)},
    {"cards/diamonds", "goods/diamonds_few", rgb(0x5cc4ff)},
    {"cards/stars", "goods/stars", rgb(0xff8fd0)},
}};

// The index is not checked, so a currency added to `Consumibles` first needs its row in the table
// and a place among the looks in prizeCard.
const CurrencyArt& artOf(Consumibles currency) {
    return currencyArt[static_cast<std::size_t>(currency)];
}

Object& pose(Object& parent, Vec2 at, Vec3 rotation = {}) {
    Object& added = hiddenGroup(parent, "Pose", {.at = at});
    added.rotation = rotation;
    return added;
}

// Takes the card's present scale as the size to grow to, so the card must have its final scale
// before this call. Only x is read, which suits cards scaled evenly.
void growsOutOfChest(Object& card) {
    card.add<Animator>(0.45s)
        .trackScale(card, {{0s, 0.2f}, {0.45s, card.scale.x, Ease::OutQuad}})
        .track(card.alpha, {{0s, 0}, {0.08s, 1}});
}

void dropsIn(Object& chest) {
    constexpr Seconds impact = 0.3s;
    // Read once, while the chest still stands at its place: with the foot at -212 the fall runs
    // from 348 down to -212.
    const float rest = chest.position.y;
    chest.add<Animator>(stage::chestLands)
        .track(chest.position.y, {{0s, rest + 560}, {impact, rest, Ease::InQuad}})
        .track(chest.scale.x, {{impact - 0.02s, 0.92f}, {impact + 0.07s, 1.16f}, {stage::chestLands, 1, Ease::OutBack}})
        .track(chest.scale.y, {{impact - 0.02s, 1.1f}, {impact + 0.07s, 0.8f}, {stage::chestLands, 1, Ease::OutBack}});
}

// Keys that jump from one value to another as the lid opens.
std::vector<Key> atOpening(float before, float after) {
    // A track blends between its keys, so a sudden change takes two of them, here at 0.449 s and
    // 0.45 s.
    return {{stage::lidOpens - 0.001s, before}, {stage::lidOpens, after}};
}

}  // namespace

// Backdrop, searchlights and twinkles hang on the root, so they stay in view when a screen hides
// the returned child, as the character chest does.
Object& chestRoom(Object& root) {
    blocker(root, "Treasure room").add<Image>("lobby/reward_background");
    for (const float side : {-1.f, 1.f}) searchlight(root, {side * 430, -380}, side * 28);
    particles(root, fx::twinkles({1200, 560}, 18));
    Object& main = group(root, "Chest");
    root.add<ChestsController>().mainScript = main;
    return main;
}

ChestLook chestLook(std::string_view kind) {
    const std::string stem = "chests/" + std::string(kind);
    return {stem + "_closed", stem + "_open"};
}

ChestProp chestProp(Object& parent, std::string_view kind) {
    Object& light = group(parent, "Light", {.at = stage::mouth + Vec2{0, 40}});
    rays(light, palette::gold.withAlpha(0.7f), {.size = {640, 640}});

    // Three nested groups keep three animations apart: the drop moves and squashes the outer one,
    // the pulse scales the middle one, and the opening tilts and scales the inner one. On a single
    // object they would overwrite each other's scale.
    Object& drop = group(parent, "Drop", {.at = chestFoot});
    dropsIn(drop);
    Object& breath = group(drop, "Breath", {.scale = 1.15f});
    pulse(breath, 0.025f, 1.6s);
    Object& body = group(breath, "Body");
    const ChestLook look = chestLook(kind);
    Image& closed = image(body, look.closed, {.at = {0, 112}});
    Image& open = image(body, look.open, {.at = {0, 112}});

    Image& flash = glow(parent, palette::cream, {.at = stage::mouth, .size = {520, 520}});
    Image& ring = image(parent, "fx/ring", {.at = stage::mouth, .size = {560, 560}});
    ring.color = palette::gold;
    Object& sparks = hiddenBurst(parent, fx::sparks(palette::gold, 380), stage::mouth).object();

    constexpr Seconds opens = stage::lidOpens;
    constexpr Seconds end = opens + 0.6s;
    auto& opening = body.add<Animator>(end);
    opening.track(body.rotation.z, {{0s, 0}, {0.06s, 5}, {0.13s, -6}, {0.2s, 7}, {0.27s, -7}, {0.34s, 4}, {0.4s, 0}})
        .track(body.scale.x, {{0.2s, 1}, {opens, 1.14f}, {opens + 0.08s, 0.92f}, {end, 1, Ease::OutBack}})
        .track(body.scale.y, {{0.2s, 1}, {opens, 0.82f}, {opens + 0.08s, 1.16f}, {end, 1, Ease::OutBack}})
        .track(closed.object().alpha, atOpening(1, 0))
        .track(open.object().alpha, atOpening(0, 1))
        .track(light.alpha, atOpening(0, 1))
        .trackScale(light, {{opens, 0.2f}, {end, 1, Ease::OutBack}})
        .track(flash.object().alpha, {{opens - 0.06s, 0}, {opens, 1}, {end, 0}})
        .track(ring.object().alpha, {{opens - 0.01s, 0}, {opens, 1}, {end, 0}})
        .trackScale(ring.object(), {{opens, 0.2f}, {end, 1.2f, Ease::OutQuad}})
        .at(opens)
        .subscribe(sparks, &Object::show);
    // A glint keeps the closed chest company; it hurries when the lid rattles, and is gone once it is open.
    FollowWay& glint = dartingGlint(drop, {.at = {0, 110}, .size = {290, 170}});
    opening.at(0s).subscribe(glint, &FollowWay::b_AddVelocity, 0.45s);
    opening.at(0s).subscribe(glint, &FollowWay::b_desloopear);
    opening.at(opens).subscribe(glint, &FollowWay::b_ForceStopInTheMiddle, 1);
    // Puts everything at the first keys, with the closed picture opaque and the open one, light,
    // flash and ring at alpha 0. Playing is left to the holder of `opening`.
    opening.rewind();
    return {{closed, open}, opening};
}

// Joins two clocks: the opening starts 0.6 s into `show` and lifts the lid 0.45 s later, which is
// `selfOpens`, 1.05 s. Callers pass the time of their last step as `length`. Only the reference to
// the opening is used, so a temporary ChestProp will do.
Animator& openByItself(Object& parent, const ChestProp& chest, Seconds length) {
    auto& show = parent.add<Animator>(length);
    show.at(stage::chestLands).subscribe(chest.opening, &Animator::play);
    return show;
}

Banner banner(Object& parent, std::string initial) {
    Object& ribbon = image(parent, "ui/ribbon", {.at = {0, 308}, .size = {600, 88}}).object();
    springUp(ribbon);
    return {ribbon, label(ribbon, std::move(initial), text::title, {.at = {0, 7}, .size = {440, 56}})};
}

Button& footButton(Object& parent, std::string name, const Localized& words) {
    Button& added = button(parent, std::move(name), style::confirm, words, stage::footButton);
    springUp(added.object());
    added.object().hide();
    return added;
}

PrizeCard& prizeCard(Object& parent, Vec2 at, Vec2 balanceAt) {
    // All three currencies get their look and fountain in advance, so the prize can be decided
    // after the screen is built. The coin pictures below are just what the card starts with.
    std::array<PrizeCard::Look, 3> looks;
    for (const Consumibles currency : {Consumibles::money, Consumibles::diamond, Consumibles::star}) {
        const CurrencyArt& art = artOf(currency);
        ParticleStyle spray = fx::fountain(iconOf(currency));
        spray.angle = {40, 140};
        looks[static_cast<std::size_t>(currency)] = {art.card, art.heap, iconOf(currency), art.ink,
                                                     hiddenBurst(parent, spray, stage::mouth).object()};
    }

    Image& face = image(parent, "cards/coins", {.at = at, .scale = cardScale});
    Object& card = face.object();
    card.hide();
    auto& prize = card.add<PrizeCard>();
    prize.looks = looks;
    prize.imageCardAward = face;
    prize.imageIconAward = image(card, "goods/coins_free", {.at = {0, 20}, .scale = 0.92f});
    bob(prize.imageIconAward->object(), 5);
    Object& plate = image(card, "ui/pill", {.at = {0, -96}, .size = {250, 64}}).object();
    prize.textMeshCountAward = label(plate, "", text::prize.sized(44).colored(palette::white), {.size = {214, 56}});
    particles(card, fx::twinkles({200, 240}, 6));

    InformativeBar& bar = currencyBar(parent, Consumibles::money, {.at = balanceAt, .size = {250, 54}});
    springUp(bar.object());
    bar.object().hide();
    prize.informativeBar = bar;
    // Relies on currencyBar naming its picture "Icon"; the child is used without a check.
    prize.imageBar = bar.object().child("Icon")->get<Image>();
    prize.textBar = label(bar.object(), "", text::heading.sized(24), {.at = {8, 46}, .size = {230, 34}});
    return prize;
}

CoinCardAward& coinCard(Object& parent, Consumibles currency, Place place) {
    Object& card = image(parent, artOf(currency).card, place).object();
    auto& face = card.add<CoinCardAward>();
    // The heaps stand in the order star, coins, diamonds, unlike `currencyArt`, so a `Consumibles`
    // value is no index into this list.
    face.iconsAward = {artOf(Consumibles::star).heap, artOf(Consumibles::money).heap, artOf(Consumibles::diamond).heap};
    face.imageIconAward = image(card, artOf(currency).heap, {.at = {0, 18}, .scale = 0.85f});
    face.textMeshCountAward = label(card, "", text::number, {.at = {0, -92}, .size = {140, 36}});
    return face;
}

Label& awardPlate(Object& parent, Picture goods, std::string words, Vec2 at) {
    Object& plate = image(parent, "ui/hud", {.at = at, .size = {330, 96}}).object();
    springUp(plate);
    image(plate, goods, {.at = {-110, 2}, .scale = 0.5f});
    return label(plate, std::move(words), text::number.sized(30).wrapped(), {.at = {44, 0}, .size = {204, 72}});
}

// The card needs a parent, and its final position and scale, before this call: both are read here
// as the end of the flight. The poses hang on the parent, so they stay put while the card moves.
CardChestEffect2& spinsOut(Object& card, Object& title) {
    Object& parent = *card.parent();
    Object& rest = pose(parent, card.position.xy());
    auto& flight = card.add<CardChestEffect2>();
    flight.poses = {pose(parent, stage::mouth, {0, -90, 40}), rest, rest};
    flight.title = title;
    growsOutOfChest(card);
    return flight;
}

CardChestEffect& flyingBack(Object& parent, Place place) {
    Object& back = image(parent, "cards/back_0", place).object();
    back.hide();
    // At 90 degrees the back is seen edge-on and so vanishes, which is the moment for a face to
    // take its place.
    Object& rest = pose(parent, place.at, {0, 90, 0});
    auto& flight = back.add<CardChestEffect>();
    flight.poses = {pose(parent, stage::mouth), rest, rest};
    flight.particle = hiddenBurst(parent, fx::sparks(palette::lilac, 150), place.at).object();
    growsOutOfChest(back);
    return flight;
}

// Begins at -80 degrees, almost edge-on, so that a face seems to carry on the turn that a back has
// just finished.
EventList& turnsIn(Object& face) {
    return face.add<Animator>(0.3s).track(face.rotation.y, {{0s, -80}, {0.3s, 0, Ease::OutQuad}}).at(0s);
}

}  // namespace vellorin
