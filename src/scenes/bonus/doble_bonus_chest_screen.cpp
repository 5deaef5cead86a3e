// The screen of the double-bonus chest: the chest deals five cards, and the picked one flies up to become the prize.
#include "platform/animator.h"
#include "presentation/random_cards.h"
#include "scenes/bonus/bonus_scene.h"
#include "scenes/widgets/counters.h"
#include "scenes/widgets/effects.h"
#include "slot/bonus/doble_bonus_chest.h"

namespace vellorin {
namespace {

constexpr std::size_t cardCount = DobleBonusChest::cardCount;
constexpr Vec2 chestAt{0, 140};
constexpr Seconds lidOpens = 0.5s;
constexpr Seconds prizeAppears = 0.8s;  // after the pick

// In the order of `Consumibles`.
constexpr std::array faces{"cards/coins", "cards/diamonds", "cards/stars"};

Object& addChest(Object& screen, DobleBonusChest& chest) {
    rays(screen, palette::gold.withAlpha(0.5f), {.at = chestAt, .size = {480, 480}});
    Image& box = image(screen, "chests/special_closed", {.at = chestAt, .scale = 0.85f});
    Particles& sparks = hiddenBurst(screen, fx::sparks(palette::gold, 300), chestAt);
    EventList& opening =
        box.object()
            .add<Animator>(lidOpens)
            .track(box.object().rotation.z, {{0s, 0}, {0.1s, 6}, {0.2s, -6}, {0.3s, 6}, {0.4s, -6}, {lidOpens, 0}})
            .at(lidOpens);
    opening.subscribe(chest, &DobleBonusChest::PlaySoundOpenChest);
    opening.subscribe(sparks.object(), &Object::show);
    opening.subscribe(box, [&box] { box.picture = "chests/special_open"; });
    return box.object();
}

// Every card is equally likely in every spot.
void shuffle(Object& table, const DobleBonusChest& chest) {
    auto& layout = table.add<RandomCards>();
    RandomCards::Places spots;
    for (std::size_t i = 0; i < cardCount; ++i) {
        spots.emplace_back(group(table, "Spot", {.at = {215 * (static_cast<float>(i) - 2), -125}}));
        layout.cards.emplace_back(chest.cards[i]->object());
        layout.cardShowed.push_back(chest.cardsSecondStep[i]);
    }
    for (std::size_t a = 0; a < layout.randomPositions.size(); ++a) {
        for (std::size_t i = 0; i < cardCount; ++i) layout.randomPositions[a].push_back(spots[(a + 2 * i) % cardCount]);
    }
}

void addCard(Object& table, DobleBonusChest& chest, std::size_t i) {
    const int number = static_cast<int>(i);
    Button& back = pictureButton(table, numbered("Continue", number), "cards/back_0");
    back.onTap(chest, &DobleBonusChest::Continue, number).greysWhenOff = false;
    back.object()
        .add<Animator>(lidOpens + 0.35s)
        .trackScale(back.object(), {{lidOpens, 0}, {lidOpens + 0.35s, 1, Ease::OutBack}});
    sway(back.object(), 1.5f);
    chest.cards[i] = back;

    Object& face = hiddenGroup(table, "Face");
    face.add<Animator>(0.25s).track(face.rotation.y, {{0s, 90}, {0.25s, 0}});
    Image& aura = image(face, "fx/aura", {.size = {270, 330}});
    aura.color = palette::gold;
    image(face, faces[static_cast<std::size_t>(DobleBonusChest::currencies[i])]);
    image(face, iconOf(DobleBonusChest::currencies[i]), {.at = {0, 20}, .size = {120, 120}});
    chest.resultLabels[i] = label(face, "", text::number.sized(32), {.at = {0, -92}, .size = {140, 40}});
    chest.cardsSecondStep[i] = face;

    chest.picked.subscribe(back, [i, &card = back.object(), &face, &aura](std::size_t picked) {
        if (picked != i) {
            aura.disable();
            face.scale = Vec3::all(0.88f);
            return;
        }
        tween(card).moveLocalTo(chestAt, 0.6s).ease(Ease::InBack);
        tween(card).fadeTo(0, 0.15s).delay(prizeAppears - 0.15s);
    });
}

void addHeadings(Object& screen, DobleBonusChest& chest) {
    const Localized title{.es = "Cofre especial", .pt = "Baú especial", .en = "Special chest"};
    Object& banner = image(screen, "ui/ribbon", {.at = {0, 305}, .size = {520, 88}}).object();
    chest.title = label(banner, title.str(), text::title, {.at = {0, 7}, .size = {390, 56}});
    chest.title->object().add<EnterAndExitEffect>().toAnimationPosition = {0, 20};
    chest.descriptionDown = caption(screen, {.es = "Elige una carta", .pt = "Escolha uma carta", .en = "Pick a card"},
                                    text::heading.sized(36), {.at = {0, -305}})
                                .add<EnterAndExitEffect>();
}

// It takes the chest's place, under a title that now names it.
void addPrize(Object& screen, DobleBonusChest& chest, Object& box) {
    Object& prize = hiddenGroup(screen, "Prize", {.at = chestAt});
    springUp(prize);
    chest.iconFinalScreen = image(prize, {}, {.at = {0, 36}, .size = {150, 150}});
    pulse(chest.iconFinalScreen->object());
    chest.awardLabel = label(prize, "", text::prize.sized(80), {.at = {0, -78}, .size = {460, 96}});
    particles(prize, fx::confetti());

    Animator& reveal = screen.add<Animator>(prizeAppears).track(box.alpha, {{0.4s, 1}, {prizeAppears, 0}});
    reveal.at(prizeAppears).subscribe(prize, &Object::show);
    reveal.at(prizeAppears).subscribe(chest.title->object(), &Object::show);
    reveal.disable();
    chest.picked.subscribe(reveal, [&reveal](std::size_t) { reveal.play(); });
}

void addBalance(Object& screen, DobleBonusChest& chest) {
    chest.bar = currencyBar(screen, Consumibles::money, {.at = {110, -308}, .size = {280, 58}});
    Object& plate = chest.bar->object();
    plate.hide();
    chest.iconBar = plate.child("Icon")->get<Image>();
    chest.descriptionBar = label(plate, "", text::heading.aligned(Align::right), {.at = {-300, 0}, .size = {280, 44}});
    chest.coinSprite = iconOf(Consumibles::money);
    chest.diamondSprite = iconOf(Consumibles::diamond);
    chest.starSprite = iconOf(Consumibles::star);
}

}  // namespace

void buildDobleBonusChest(Object& root) {
    image(blocker(root, "Backdrop"), "lobby/reward_background");
    Object& screen = group(root, "Screen");
    auto& chest = root.add<DobleBonusChest>();
    root.add<ChestsController>().mainScript = root;
    chest.screenInicial = screen.add<FadeIn>();
    chest.screenInicial->disable();
    chest.screenInicial->fadeOut = true;
    chest.screenInicial->finishEvent.subscribe(screen, &Object::hide);

    Object& box = addChest(screen, chest);
    Object& table = group(screen, "Cards");
    for (std::size_t i = 0; i < cardCount; ++i) addCard(table, chest, i);
    shuffle(table, chest);
    addHeadings(screen, chest);
    addPrize(screen, chest, box);
    addBalance(screen, chest);
}

}  // namespace vellorin
