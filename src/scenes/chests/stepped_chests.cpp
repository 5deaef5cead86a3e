// The screens of the chests that are opened touch by touch: the spin chest and the special offers.
#include "progression/chests/special_offers.h"
#include "progression/chests/spin_chest.h"
#include "scenes/chests/chest_screens.h"
#include "scenes/chests/chest_stage.h"
#include "scenes/tuning.h"
#include "scenes/widgets/characters.h"
#include "scenes/widgets/flourishes.h"

namespace vellorin {
namespace {

constexpr Localized touchToOpen{.es = "¡Toca el cofre!", .pt = "Toque no baú!", .en = "Touch the chest!"};
constexpr Localized yourRewards{.es = "¡Tus premios!", .pt = "Seus prêmios!", .en = "Your rewards!"};
// Shared by the touch area for the currencies and the one for the character. They cover each
// other, which is why the second starts hidden.
constexpr Place touchPlace{.at = {0, -60}, .size = {1100, 600}};

// The parts of a screen, for the steps that differ from chest to chest.
struct Steps {
    // Steps holds references and owns nothing, so a function that takes it as const can still
    // change the objects behind it.
    SteppedChest& script;
    ChestProp chest;
    Object& reveals;  // all that gives way to the summary
    Banner title;
    Object& prompt;
    Object& summary;
    // Null until addCharacter sets it. Whoever subscribes to it, as steppedChest and
    // buildSpinChest do, must do so after that call.
    EventList* characterShown = nullptr;
};

Object& addPrompt(Object& parent) {
    Object& prompt = group(parent, "Prompt");
    springUp(prompt, 0.1s);
    pulse(caption(prompt, touchToOpen, text::heading.sized(38), {.at = stage::footButton.at}));
    // The hand needs show() to be seen. From then on it comes and goes with the prompt.
    hand(prompt, "Hand", {90, -150}).show();
    return prompt;
}

// What a touch on the chest sets going. The chest takes no other touch until its award has been seen.
Animator& revealOnTouch(const Steps& steps, Button& touch, Seconds length) {
    // Disabled so that its timed events wait until the tap plays it. The callers add those events
    // to the Animator returned here.
    auto& reveal = steps.reveals.add<Animator>(length);
    reveal.disable();
    // The area is switched off by its own tap, and without this it would turn grey at that moment.
    touch.greysWhenOff = false;
    // The prize's informativeBar is looked up now, while wiring, and not at the tap. script.prize
    // must therefore be set before this function is called, also for the character's touch, which
    // hides the same bar.
    touch.onTap(touch, &Button::setInteractable, false)
        .onTap(steps.prompt, &Object::hide)
        .onTap(steps.title.ribbon, &Object::hide)
        .onTap(steps.script.prize->informativeBar->object(), &Object::hide)
        .onTap(steps.script, &SteppedChest::StartPayChest)
        .onTap(steps.chest.opening, &Animator::play)
        .onTap(reveal, &Animator::play);
    return reveal;
}

// Builds the part of the screen that serves the currencies with a single card. A tap hides the
// card, it returns when the lid opens, is celebrated at 0.7 s, and FinishAnimationPay follows at
// 0.9 s. The prompt comes back at 1.9 s, just before the 2 s timeline ends. The flight is returned
// because the character's touch has to end it.
CardChestEffect2& addCurrencies(Steps& steps) {
    PrizeCard& prize = prizeCard(steps.reveals, stage::card);
    steps.script.prize = prize;
    CardChestEffect2& flight = spinsOut(prize.object(), steps.title.ribbon);

    Button& touch = touchArea(steps.reveals, "StartPayChest", touchPlace).onTap(prize.object(), &Object::hide);
    // revealOnTouch leaves the area switched off after a tap, and nothing here switches it on
    // again. The script gets the button for that.
    steps.script.chestButton = touch;
    Animator& reveal = revealOnTouch(steps, touch, 2s);
    reveal.at(stage::lidOpens).subscribe(prize.object(), &Object::show);
    reveal.at(0.7s).subscribe(prize, &PrizeCard::celebrate);
    reveal.at(0.9s).subscribe(steps.script, &SteppedChest::FinishAnimationPay);
    reveal.at(1.9s).subscribe(steps.prompt, &Object::show);
    return flight;
}

// Builds the last award, which has its own touch area and a longer timeline of 3.2 s. The lid
// releases the back of a card, the face takes its place, and the button to the summary appears at
// 2.9 s. It needs script.prize, so addCurrencies has to come first.
void addCharacter(Steps& steps, CardChestEffect2& lastCurrency) {
    SteppedChest& script = steps.script;
    Object& confetti = hiddenBurst(steps.reveals, fx::confetti(), stage::mouth).object();
    Object& face = hiddenGroup(steps.reveals, "Character", {.at = stage::card});
    glow(face, palette::gold, {.size = {480, 540}});
    script.cardCharacter = characterCard(face, {.scale = 1.15f});
    script.cardCharacter->object().punchGain = 0.4f;
    CardChestEffect& back = flyingBack(steps.reveals, {.at = stage::card, .scale = 1.15f});
    back.velocity = 0.5s;
    // The face is in a hidden group that nothing else in this function shows. It is reached
    // through the flying back.
    back.nextCard = face;

    Label& level = label(steps.reveals, "", text::heading.sized(40).colored(palette::white), {.at = {0, -228}});
    level.object().punchGain = 0.05f;
    level.object().hide();
    script.levelOFCharacterText = level;

    Button& touch = touchArea(steps.reveals, "StartPayChest", touchPlace);
    touch.object().hide();
    // Hidden until the currencies are done, as it would otherwise cover their touch area. The
    // script holds it to bring it in.
    script.lastChest = touch.object();
    Animator& reveal = revealOnTouch(steps, touch, 3.2s);
    // These come on top of the handlers from revealOnTouch, so this tap also starts a payment with
    // StartPayChest. EndAnimation finishes the flight of the last currency before the character
    // takes the stage.
    touch.onTap(script, &SteppedChest::b_SetCharacterAward).onTap(lastCurrency, &CardChestEffect2::EndAnimation);
    reveal.at(stage::lidOpens).subscribe(back.object(), &Object::show);

    steps.characterShown = &turnsIn(face);
    steps.characterShown->subscribe(confetti, &Object::show);
    // Each touch hides the ribbon, and this brings it back. steppedChest subscribes
    // SetTitleCharacter to the same event, so the returning ribbon can carry the character's
    // title.
    steps.characterShown->subscribe(steps.title.ribbon, &Object::show);
    Button& next = footButton(steps.reveals, "Next", words::next);
    // Hiding the reveals takes away the title, the prompt, the cards and this button at once,
    // which leaves the stage to the summary.
    next.onTap(steps.reveals, &Object::hide).onTap(steps.summary, &Object::show);
    reveal.at(2.9s).subscribe(next.object(), &Object::show);
}

// The cards join script.results in the order of `currencies`, so that order has to suit the script
// that fills them in. The character's card is kept apart and stands last in the row.
Button& addSummary(const Steps& steps, const std::vector<Consumibles>& currencies) {
    banner(steps.summary, yourRewards.str());
    Object& cards = row(steps.summary, {.at = stage::card, .gap = 28});
    // Each card springs up 0.1 s after the one before. Three currencies start at 0, 0.1 and 0.2 s,
    // the character at 0.3 s, and the collect button shows at 0.5 s.
    Seconds delay = 0s;
    for (const Consumibles currency : currencies) {
        CoinCardAward& card = coinCard(cards, currency, {});
        steps.script.results.emplace_back(card);
        springUp(card.object(), delay);
        delay += 0.1s;
    }
    steps.script.cardCharacterFinalResult = characterCard(cards, {});
    springUp(steps.script.cardCharacterFinalResult->object(), delay);

    Button& collect = footButton(steps.summary, "Collect", words::collect);
    steps.summary.add<Animator>(delay + 0.2s).at(delay + 0.2s).subscribe(collect.object(), &Object::show);
    return collect;
}

// A template, so that Collect, PlaySoundOpenChest and SetTitleCharacter are looked up in the
// concrete chest's class.
template <class Script>
Steps steppedChest(Script& script, std::string_view kind, const Localized& name,
                   const std::vector<Consumibles>& currencies) {
    Object& main = script.object();
    const ChestProp chest = chestProp(main, kind);
    Object& reveals = group(main, "Reveals");
    // Braces evaluate their elements from left to right, so the banner is built before the prompt.
    // characterShown is left out and stays null.
    Steps steps{script, chest, reveals, banner(reveals, name.str()), addPrompt(reveals), hiddenGroup(main, "Summary")};
    script.title = steps.title.text;
    // The inner call runs first, which gives addCharacter both the prize it relies on and the
    // flight it has to end.
    addCharacter(steps, addCurrencies(steps));
    addSummary(steps, currencies).onTap(script, &Script::Collect);
    chest.opening.at(stage::lidOpens).subscribe(script, &Script::PlaySoundOpenChest);
    steps.characterShown->subscribe(script, &Script::SetTitleCharacter);
    return steps;
}

// A sheet of light that drains off the card when it gains a level.
EffectImageSimple& addLevelUpEffect(Object& card) {
    return drainingSheen(card, card.size, palette::gold.withAlpha(0.55f), 1.5f);
}

}  // namespace

void buildSpinChest(Object& root) {
    auto& script = chestRoom(root).add<SpinChest>();
    const Steps steps =
        steppedChest(script, "spin", words::spinChest, {Consumibles::star, Consumibles::money, Consumibles::diamond});
    // Placed among the reveals, so the counter disappears with them when the summary opens.
    Object& counter = image(steps.reveals, "ui/pill", {.at = stage::corner, .size = {190, 54}}).object();
    image(counter, "cards/back_0", {.at = {-66, 2}, .scale = 0.3f}).object().rotation.z = 10;
    // Four awards: the three currencies passed above and the character.
    script.textcountAwards = label(counter, "0/4", text::number.sized(32), {.at = {22, 0}, .size = {110, 44}});
    // script.cardCharacter is set inside steppedChest, so this has to follow it.
    script.effectLevelUp = addLevelUpEffect(script.cardCharacter->object());
    steps.characterShown->subscribe(script, &SpinChest::B_PlaySoundShowCard);
}

void buildSpecialOfferChest(Object& root) {
    auto& script = chestRoom(root).add<SpecialOffers>();
    const Steps steps =
        steppedChest(script, "silver", {.es = "Oferta especial", .pt = "Oferta especial", .en = "Special Offer"},
                     {Consumibles::money, Consumibles::diamond});
    // The chest is built with the silver look. Holding its pictures and the three looks lets the
    // script change it to the offer at hand.
    script.chestPictures = steps.chest.pictures;
    script.spritesChests = {chestLook("bronze"), chestLook("silver"), chestLook("gold")};
    script.currentPayStars = tuning::specialOfferStars;

    constexpr std::array<Localized, 3> names{{{.es = "Bronce", .pt = "Bronze", .en = "Bronze"},
                                              {.es = "Plata", .pt = "Prata", .en = "Silver"},
                                              {.es = "Oro", .pt = "Ouro", .en = "Gold"}}};
    constexpr std::array medals{"cards/badge_bronze", "cards/badge_silver", "cards/badge_gold"};
    // The index ties together names, medals, namesTitles and spritesChests: 0 is bronze, 1 silver,
    // 2 gold. All three plates share one corner and start hidden. They hang from the script's
    // object and not from the reveals, so the summary does not remove them.
    for (std::size_t i = 0; i < names.size(); ++i) {
        Object& plate = image(script.object(), "ui/pill", {.at = stage::corner, .size = {210, 54}}).object();
        image(plate, medals[i], {.at = {-82, -4}, .scale = 1.3f});
        caption(plate, names[i], text::heading, {.at = {20, 0}, .size = {130, 42}});
        plate.hide();
        script.namesTitles[i] = plate;
    }
    // The booster's text is empty for the script to fill, while the text for the VIP days is
    // fixed.
    script.boosterToPayText = awardPlate(steps.summary, "goods/boosters", "", {-390, -110});
    awardPlate(steps.summary, "goods/vip", threeVipDays.str(), {390, -110});
}

}  // namespace vellorin
