// The screen of the double-bonus chest: the chest deals five cards, and the picked one flies down to become the prize.
#include "presentation/random_cards.h"
#include "scenes/bonus/bonus_scene.h"
#include "scenes/chests/chest_stage.h"
#include "scenes/widgets/counters.h"
#include "slot/bonus/doble_bonus_chest.h"

namespace vellorin {
namespace {

constexpr std::size_t cardCount = DobleBonusChest::cardCount;
// Used both as the target of the picked card and as the place of the prize, so the one gives way
// to the other on the same spot. This holds because the groups "Cards" and "Prize" are both
// measured from the origin of the screen.
constexpr Vec2 prizeAt{0, -130};
// Times the whole handover: the card has faded, the chest is gone, and prize and title appear at
// this moment. It must stay above the card's flight of 0.6 seconds.
constexpr Seconds prizeAppears = 0.8s;  // after the pick

// The chest opens without a tap. `selfOpens` is the moment of opening; the sound hangs on it here,
// and the cards' entrance is timed by it as well.
Object& addChest(Object& screen, DobleBonusChest& chest) {
    Object& box = group(screen, "Stage");
    openByItself(box, chestProp(box, "special"), selfOpens)
        .at(selfOpens)
        .subscribe(chest, &DobleBonusChest::PlaySoundOpenChest);
    return box;
}

// Every card is equally likely in every spot.
void shuffle(Object& table, const DobleBonusChest& chest) {
    // Reads the back and the face of each card from the chest, so it has to run after addCard()
    // has been called for all of them.
    auto& layout = table.add<RandomCards>();
    RandomCards::Places spots;
    for (std::size_t i = 0; i < cardCount; ++i) {
        // The spots are 215 apart around the middle: -430, -215, 0, 215 and 430.
        spots.emplace_back(group(table, "Spot", {.at = {215 * (static_cast<float>(i) - 2), stage::card.y}}));
        layout.cards.emplace_back(chest.cards[i]->object());
        layout.cardShowed.push_back(chest.cardsSecondStep[i]);
    }
    // Arrangement a puts card i on spot (a + 2i) % 5: for a = 0 the cards take spots 0, 2, 4, 1,
    // 3, and for a = 1 spots 1, 3, 0, 2, 4. No spot is used twice in an arrangement, as 2 and 5
    // share no factor, and over a = 0 to 4 each card visits each spot once. Another number of
    // cards needs a step that shares no factor with it.
    for (std::size_t a = 0; a < layout.randomPositions.size(); ++a) {
        for (std::size_t i = 0; i < cardCount; ++i) layout.randomPositions[a].push_back(spots[(a + 2 * i) % cardCount]);
    }
}

// Index i ties everything of a card together: the name of its button, the number passed to
// Continue(), its currency and its slots in the chest's arrays. The shuffle changes places, never
// this pairing.
void addCard(Object& table, DobleBonusChest& chest, std::size_t i) {
    const int number = static_cast<int>(i);
    Button& back = pictureButton(table, numbered("Continue", number), "cards/back_0");
    back.onTap(chest, &DobleBonusChest::Continue, number).greysWhenOff = false;
    // The back has no size until the chest opens, and then grows to full size within 0.35 seconds.
    back.object()
        .add<Animator>(selfOpens + 0.35s)
        .trackScale(back.object(), {{selfOpens, 0}, {selfOpens + 0.35s, 1, Ease::OutBack}});
    sway(back.object(), 1.5f);
    chest.cards[i] = back;

    Object& face = hiddenGroup(table, "Face");
    turnsIn(face);
    Image& aura = image(face, "fx/aura", {.size = {270, 330}});
    aura.color = palette::gold;
    chest.resultLabels[i] = coinCard(face, DobleBonusChest::currencies[i], {}).textMeshCountAward;
    chest.cardsSecondStep[i] = face;

    // Each card listens to the same event and compares the picked index with its own. The others
    // lose their glow and shrink to 0.88, which leaves the picked one standing out.
    chest.picked.subscribe(back, [i, &card = back.object(), &face, &aura](std::size_t picked) {
        if (picked != i) {
            aura.disable();
            face.scale = Vec3::all(0.88f);
            return;
        }
        tween(card).moveLocalTo(prizeAt, 0.6s).ease(Ease::InBack);
        // The fade waits until the flight is over: it runs from 0.65 to 0.8 seconds, while the
        // flight ends at 0.6.
        tween(card).fadeTo(0, 0.15s).delay(prizeAppears - 0.15s);
    });
}

void addHeadings(Object& screen, DobleBonusChest& chest) {
    const Localized title{.es = "Cofre especial", .pt = "Baú especial", .en = "Special chest"};
    chest.title = banner(screen, title.str()).text;
    chest.title->object().add<EnterAndExitEffect>().toAnimationPosition = {0, 20};
    chest.descriptionDown = caption(screen, {.es = "Elige una carta", .pt = "Escolha uma carta", .en = "Pick a card"},
                                    text::heading.sized(36), {.at = {0, -305}})
                                .add<EnterAndExitEffect>();
}

// It takes the chest's place, under a title that now names it.
void addPrize(Object& screen, DobleBonusChest& chest, Object& box) {
    Object& prize = hiddenGroup(screen, "Prize", {.at = prizeAt});
    springUp(prize);
    rays(prize, palette::gold.withAlpha(0.5f), {.at = {0, 20}, .size = {340, 340}});
    chest.iconFinalScreen = image(prize, {}, {.at = {0, 36}, .size = {150, 150}});
    pulse(chest.iconFinalScreen->object());
    chest.awardLabel = label(prize, "", text::prize.sized(80), {.at = {0, -78}, .size = {460, 96}});
    particles(prize, fx::confetti());

    // The chest stays fully visible for 0.4 seconds after the pick and has faded out by 0.8, just
    // as the prize appears in its stead.
    Animator& reveal = screen.add<Animator>(prizeAppears).track(box.alpha, {{0.4s, 1}, {prizeAppears, 0}});
    reveal.at(prizeAppears).subscribe(prize, &Object::show);
    // Needs chest.title, which addHeadings() sets, so the headings must be built first.
    reveal.at(prizeAppears).subscribe(chest.title->object(), &Object::show);
    // Switched off so that it does not run as soon as the screen appears; the pick starts it.
    reveal.disable();
    chest.picked.subscribe(reveal, [&reveal](std::size_t) { reveal.play(); });
}

// The bar is built for money and hidden. The chest also gets the icon's image and the pictures of
// all three currencies, so it can dress the bar for the one that was won.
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
    Object& room = chestRoom(root);
    auto& chest = room.add<DobleBonusChest>();
    Object& screen = group(room, "Screen");
    // The fade is set to go outwards and left disabled, so the screen stays until the chest
    // enables it. Once it has finished, the screen is hidden altogether.
    chest.screenInicial = screen.add<FadeIn>();
    chest.screenInicial->disable();
    chest.screenInicial->fadeOut = true;
    chest.screenInicial->finishEvent.subscribe(screen, &Object::hide);

    // The order matters from here on: the shuffle needs the finished cards, and the prize needs
    // both the chest's box and the title.
    Object& box = addChest(screen, chest);
    Object& table = group(screen, "Cards");
    for (std::size_t i = 0; i < cardCount; ++i) addCard(table, chest, i);
    shuffle(table, chest);
    addHeadings(screen, chest);
    addPrize(screen, chest, box);
    addBalance(screen, chest);
}

}  // namespace vellorin
