// The screens of the chests that open by themselves and hold no character: the store's and the MAX chests, the lines
// bar's, and a salary.
#include "progression/chests/line_chest.h"
#include "progression/chests/simple_chest.h"
#include "progression/chests/work_characters_chest.h"
#include "scenes/chests/chest_screens.h"
#include "scenes/chests/chest_stage.h"
#include "scenes/tuning.h"
#include "scenes/widgets/characters.h"
#include "scenes/widgets/flourishes.h"

namespace vellorin {
namespace {

constexpr Seconds prizeTurns = selfOpens + 1.8s;
constexpr Seconds prizeIsSeen = prizeTurns + 0.5s;
constexpr Localized twoBoosters{
    .es = "+ 2 cartas de nivel rápido", .pt = "+ 2 cartões de nível rápido", .en = "+ 2 faster level cards"};

struct Goods {
    Chests kind;
    std::string_view chest, picture;
};

// Pairs each kind of chest with the stem of its pictures and the picture of what it holds. Kinds
// may share pictures, but each should have one row: the rows are copied into `looks` by kind,
// where a second would replace the first. to_array counts the rows, so adding one needs no other
// change.
constexpr auto goods = std::to_array<Goods>({
    {Chests::StoreDiamondBottle, "silver", "goods/diamonds_bottle"},
    {Chests::StoreDiamondPiggyBank, "silver", "goods/diamonds_piggy"},
    {Chests::StoreDiamondSuperChest, "silver", "goods/diamonds_chest"},
    {Chests::StoreDiamondSpectacularChest, "silver", "goods/diamonds_spectacular"},
    {Chests::StoreDiamondWithCoins, "silver", "goods/diamonds_few"},
    {Chests::StoreCoinsJar, "gold", "goods/coins_jar"},
    {Chests::StoreCoinsPiggyBank, "gold", "goods/coins_piggy"},
    {Chests::StoreCoinsSuperChest, "gold", "goods/coins_chest"},
    {Chests::StoreCoinsColosalChest, "gold", "goods/coins_colossal"},
    {Chests::StoreFreeCoins, "bronze", "goods/coins_free"},
    {Chests::StoreFreeVIPCoins, "gold", "goods/coins_free"},
    {Chests::MaxChest1, "max", "goods/coins_jar"},
    {Chests::MaxChest2, "max", "goods/coins_piggy"},
    {Chests::MaxChest3, "max", "goods/coins_chest"},
    {Chests::MillionChest1, "max", "goods/coins_colossal"},
    {Chests::StorSpecialStar, "special", "goods/special_star"},
    {Chests::StorSpecialStarWithCoins, "special", "goods/stars"},
    {Chests::StoreFreeVIPPasaporteTeenMinits, "special", "goods/vip"},
    {Chests::StoreVIPPasaporteSevenDays, "special", "goods/vip"},
    {Chests::PowerUp1, "special", "goods/power_up"},
});

// One card flies out face down and turns over, under a title that appears with it.
PrizeCard& addTurningPrize(Object& parent, Animator& show, Object& title) {
    // The back takes its scale from the prize, 1.12, so that one seems to be the other side of the
    // other. Only the back is shown by the timeline; the prize is handed to it as `nextCard`, and
    // celebrates whenever it is shown. The title keeps time by `prizeTurns`, which must therefore
    // match the back's 1.8 s.
    PrizeCard& prize = prizeCard(parent, stage::card);
    CardChestEffect& back = flyingBack(parent, {.at = stage::card, .scale = prize.object().scale.x});
    back.nextCard = prize.object();
    show.at(selfOpens).subscribe(back.object(), &Object::show);
    turnsIn(prize.object()).subscribe(prize, &PrizeCard::celebrate);
    title.hide();
    show.at(prizeTurns).subscribe(title, &Object::show);
    return prize;
}

// Lies inside the prize card, at the height of its amount plate, so `script.prize` must be set
// before this call. Group and both lengths start hidden: the script has to show the group and one
// length, where index 0 is the free trial and index 1 the 365 days.
void addPassport(SimpleChest& script) {
    Object& wording = hiddenGroup(script.prize->object(), "Passport", {.at = {0, -96}});
    script.vipPasaporte = wording;
    particles(wording, fx::confetti());
    constexpr std::array<Localized, 2> lengths{{{.es = "Prueba gratis", .pt = "Teste grátis", .en = "Free trial"},
                                                {.es = "365 días", .pt = "365 dias", .en = "365 days"}}};
    for (std::size_t i = 0; i < lengths.size(); ++i) {
        script.vipPasaporteTime[i] = hiddenGroup(wording, "Length");
        caption(*script.vipPasaporteTime[i], lengths[i], text::prize.sized(34), {.size = {210, 48}});
    }
}

// The wild rises from the chest with the size of its stock, which then grows by one.
void addRaisedMaximum(SimpleChest& script) {
    Object& effect = hiddenGroup(script.object(), "Raised maximum");
    script.powerUpEffect = effect;
    Object& wild = group(effect, "Wild", {.at = stage::card});
    glow(wild, palette::pink, {.size = {420, 420}});
    sway(image(wild, "goods/power_up", {.at = {0, 30}, .scale = 1.3f}).object());
    Object& plate = image(wild, "ui/pill", {.at = {0, -100}, .size = {240, 68}}).object();
    label(plate, "MAX", text::heading, {.at = {-50, 0}, .size = {100, 44}});
    Object& sparks = hiddenBurst(wild, fx::sparks(palette::green, 260), {50, -100}).object();

    auto& raise = effect.add<PowerUp1Effect>();
    raise.simpleChest = script;
    raise.textMesh = label(plate, "", text::prize.sized(52), {.at = {52, 0}, .size = {100, 64}});
    // At 2.35 s the number is at twice its size, and that is when it changes, under a burst of
    // sparks. The old value can be read for a while before, and the new one until the effect
    // finishes at 2.85 s.
    constexpr Seconds grows = selfOpens + 1.3s;
    // This timeline belongs to the effect but counts in the chest's time, with `selfOpens` as the
    // lid's moment, so the effect has to be shown together with the chest.
    auto& show = effect.add<Animator>(prizeTurns);
    show.trackScale(wild, {{selfOpens, 0}, {selfOpens + 0.6s, 1, Ease::OutBack}})
        .track(wild.position.y, {{selfOpens, stage::mouth.y}, {selfOpens + 0.6s, stage::card.y, Ease::OutBack}})
        .trackScale(raise.textMesh->object(), {{grows - 0.1s, 1}, {grows, 2}, {grows + 0.4s, 1, Ease::OutBack}});
    show.at(grows).subscribe(raise, &PowerUp1Effect::UpdateValue);
    show.at(grows).subscribe(sparks, &Object::show);
    show.at(prizeTurns).subscribe(raise, &PowerUp1Effect::FinishEffect);
}

// One plate goes on either side of the prize. `y` lets a screen lower the pair: the special star
// uses -60 here and puts two more plates at 60.
Object& addFurtherAwards(Object& parent, float y) {
    Object& awards = hiddenGroup(parent, "Further awards");
    awardPlate(awards, "goods/boosters", twoBoosters.str(), {-390, y});
    awardPlate(awards, "goods/vip", threeVipDays.str(), {390, y});
    return awards;
}

}  // namespace

void buildSimpleChest(Object& root) {
    Object& main = chestRoom(root);
    auto& script = main.add<SimpleChest>();
    for (const auto& [kind, chest, picture] : goods) script.looks[kind] = {chestLook(chest), picture};
    script.largestCoinPack = tuning::largestCoinPack;
    script.largestDiamondPack = tuning::largestDiamondPack;

    // The gold chest is only what the stage is built with. The script holds both pictures and the
    // table of looks, so it can dress the chest for the kind being opened.
    const ChestProp chest = chestProp(main, "gold");
    script.chestPictures = chest.pictures;
    Animator& show = openByItself(main, chest, prizeIsSeen);
    show.at(selfOpens).subscribe(script, &SimpleChest::PlaySoundOpenChest);
    show.at(prizeIsSeen).subscribe(script, &SimpleChest::NextStep);

    const Banner title = banner(main);
    script.title = title.text;
    // The turning prize has a group of its own, apart from the raised maximum, so the script can
    // do without the card when the effect takes its place.
    script.clasicCard = group(main, "Card");
    script.prize = addTurningPrize(*script.clasicCard, show, title.ribbon);
    // Has to follow the line that sets `script.prize`, because the wording is hung on that card.
    addPassport(script);
    addRaisedMaximum(script);

    // This button stays hidden until the script shows it. The one among the star's awards is shown
    // already and waits for its hidden group; both stand in the same place and call the same
    // Collect.
    script.buttonCollect = footButton(main, "Collect", words::collect).onTap(script, &SimpleChest::Collect).object();
    script.moreAwardsPowerUps = addFurtherAwards(main, 0);
    Object& starAwards = addFurtherAwards(main, -60);
    script.moreAwards = starAwards;
    awardPlate(starAwards, "goods/coins_free", "+ " + std::to_string(SimpleChest::specialStarCoins), {-390, 60});
    awardPlate(starAwards, "goods/diamonds_few", "+ " + std::to_string(SimpleChest::specialStarDiamonds), {390, 60});
    footButton(starAwards, "Collect", words::collect).onTap(script, &SimpleChest::Collect).object().show();
}

void buildLineChest(Object& root) {
    Object& main = chestRoom(root);
    auto& script = main.add<LineChest>();
    Animator& show = openByItself(main, chestProp(main, "line"), prizeIsSeen);
    show.at(selfOpens).subscribe(script, &LineChest::PlaySoundOpenChest);
    const Banner title = banner(main);
    script.title = title.text;
    script.prize = addTurningPrize(main, show, title.ribbon);

    // A blank button leaves room for two parts: the word on the left, and on the right the
    // diamonds to be collected, whose label the script fills in.
    Button& collect = blankButton(main, "Collect", style::confirm, stage::footButton);
    Object& face = collect.onTap(script, &LineChest::Collect).object();
    caption(face, words::collect, text::button, {.at = {-62, 5}, .size = {130, 50}});
    script.textMeshResultDiamant = amount(face, "icons/diamond", "", {.at = {68, 5}, .size = {112, 44}});
    // footButton does this for the other screens. Here the button is made without it, so it is
    // given its spring and hidden by hand, until the timeline shows it at 3.35 s.
    springUp(face);
    face.hide();
    show.at(prizeIsSeen).subscribe(face, &Object::show);
}

void buildWorkChest(Object& root) {
    Object& main = chestRoom(root);
    auto& script = main.add<WorkCharactersChest>();
    constexpr Seconds paid = selfOpens + 1.3s;
    Animator& show = openByItself(main, chestProp(main, "work"), paid);
    show.at(selfOpens).subscribe(script, &WorkCharactersChest::PlaySoundOpenChest);
    Object& title =
        banner(main, Localized{.es = "¡Día de pago!", .pt = "Dia de pagamento!", .en = "Payday!"}.str()).ribbon;

    script.workerCard = characterCard(main, {.at = {-440, 0}, .scale = 1.15f});
    springUp(script.workerCard->object());
    swing(script.workerCard->object(), 4, 1.2s);

    // Sets up one half of the pay: a card that spins out at `when` and celebrates 0.2 s later.
    // Capturing by reference is fine because the lambda runs only within this function, and the
    // timeline is given the cards, not the lambda.
    const auto salary = [&](float x, Vec2 balanceAt, Seconds when) -> PrizeCard& {
        PrizeCard& prize = prizeCard(main, {x, stage::card.y}, balanceAt);
        spinsOut(prize.object(), title);
        show.at(when).subscribe(prize.object(), &Object::show);
        show.at(when + 0.2s).subscribe(prize, &PrizeCard::celebrate);
        return prize;
    };
    script.coins = salary(-148, stage::balance, selfOpens);
    // Diamonds follow the coins by 0.4 s, so they come out at 1.45 s and celebrate at 1.65 s, well
    // before Collect appears at 2.35 s. Their balance sits 110 lower, at 166, to keep clear of the
    // coins' one.
    script.diamonds = salary(148, stage::balance - Vec2{0, 110}, selfOpens + 0.4s);

    Button& collect = footButton(main, "Collect", words::collect).onTap(script, &WorkCharactersChest::Collect);
    show.at(paid).subscribe(collect.object(), &Object::show);
}

}  // namespace vellorin
