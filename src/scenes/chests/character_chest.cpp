// The screen on which a hand of characters is dealt and one is picked, with the greeting of the first launch.
#include "progression/characters/characters_manager.h"
#include "progression/chests/characters_chest.h"
#include "scenes/chests/chest_screens.h"
#include "scenes/chests/chest_stage.h"
#include "scenes/widgets/characters.h"

namespace vellorin {
namespace {

// Where cards 1 to 5 lie, counted from the middle: a hand of three leaves out the outer two.
constexpr std::array<int, CharactersChest::slots> columns{-1, 0, 1, -2, 2};
constexpr Seconds flight = 0.45s;
constexpr Seconds betweenCards = 0.1s;
constexpr Seconds untilTurn = flight + 1s;
// Adds up to 3.45 s: the lid opens at 1.05 s, the rightmost card leaves 0.4 s later and begins to
// turn at 2.9 s, which leaves 0.55 s for the turn itself. The factor 4 is the number of gaps
// between five cards.
constexpr Seconds handIsDealt = selfOpens + betweenCards * 4 + untilTurn + 0.55s;

// What the slots share.
struct Table {
    CharactersChest& script;
    Object& cards;
    Object& pickedPlace;
    Object& cheers;
};

// Builds one place of the hand, where a flying back gives way to a touchable face that stays
// hidden until the back has travelled and rested. `index` counts from 0 for the script's arrays,
// while the button's name and the argument of B_GetWinnerCard count from 1.
Object& addSlot(const Table& table, std::size_t index) {
    const auto column = static_cast<float>(columns[index]);
    // The hand is bent like a fan: column 0 lies at (0, 128), column -1 at (-222, 114) and column
    // 2 at (444, 72).
    const Vec2 at{column * 222, 128 - column * column * 14};
    Object& slot = group(table.cards, "Slot");
    CardChestEffect& back = flyingBack(slot, {.at = at, .scale = 1.08f});
    back.velocity = flight;

    const int number = static_cast<int>(index) + 1;
    Button& pick = touchArea(slot, numbered("B_GetWinnerCard", number), {.at = at, .size = {190, 250}, .scale = 1.08f});
    pick.pressDepth = 0.05f;
    pick.onTap(table.script, &CharactersChest::B_GetWinnerCard, number);
    pick.object().hide();
    auto& frame = pick.object().add<CardBonusDiario>();
    frame.finalPosition = table.pickedPlace;
    frame.finalStats.subscribe(table.cheers, &Object::show);
    frame.selected = hiddenGroup(pick.object(), "Selected");
    glow(*frame.selected, palette::gold, {.size = {400, 460}});
    particles(*frame.selected, fx::twinkles({260, 300}, 12));

    Object& holder = group(pick.object(), "Card");
    bob(holder, 7, 2s + 0.17s * static_cast<float>(index));
    auto& award = holder.add<CardAward>();
    award.cardCharacter = characterCard(holder, {});
    table.script.myCards[index] = award;
    // The sparks hang on the slot and not on the back, so they can still burst here once the back
    // has turned away.
    table.script.winnerCard[index].subscribe(*back.particle, &Object::show);

    // Cards leave from left to right whatever their index: column -2 sets out at 1.05 s, column
    // -1, which is index 0, at 1.15 s, and column 2 at 1.45 s.
    const Seconds dealt = selfOpens + betweenCards * (column + 2);
    auto& deal = slot.add<Animator>(dealt + untilTurn);
    deal.at(dealt).subscribe(back.object(), &Object::show);
    deal.at(dealt + untilTurn).subscribe(frame, &CardBonusDiario::b_ShowCard);
    return slot;
}

// The winner's name, confetti and the way on.
Object& addCheers(CharactersChest& script) {
    Object& cheers = hiddenGroup(script.object(), "Cheers");
    particles(cheers, fx::confetti(), stage::mouth);
    script.nameWinner = banner(cheers).text;
    // footButton gives back a hidden button. This one is shown at once because its group is
    // hidden, so the two appear together.
    footButton(cheers, "Collect", words::collect).onTap(script, &CharactersChest::Collect).object().show();
    return cheers;
}

void addCast(Object& welcome) {
    struct Member {
        std::string_view name;
        Place place;
    };
    constexpr std::array<Member, 5> cast{{{"Gina", {.at = {-350, -98}, .scale = 0.8f}},
                                          {"Bryanna", {.at = {350, -98}, .scale = 0.8f}},
                                          {"Calvin", {.at = {-190, -66}, .scale = 0.85f}},
                                          {"Wanda", {.at = {190, -66}, .scale = 0.85f}},
                                          {"Kit", {.at = {0, -68}, .scale = 0.95f}}}};
    Seconds delay = 0.3s;
    for (const auto& [name, place] : cast) {
        Object& spot = group(welcome, "Member", place);
        springUp(spot, delay);
        // Needs CharactersManager::instance to be set before the screen is built, a character for
        // each name, and at least one picture in its list, of which the last is taken.
        const Picture cheering = CharactersManager::instance->GetSpecificCharacter(name)->m_ImagesCharacter.back();
        bob(image(spot, cheering).object(), 8, 1s + delay);
        delay += 0.1s;
    }
}

// Hangs on the root beside the chest, not inside it, so that it can be seen while the chest is
// hidden. A tap on Next swaps the two, and the chest's timings count from that moment.
Object& addWelcome(Object& root, Object& chest) {
    Object& welcome = hiddenGroup(root, "Welcome");
    rays(welcome, palette::gold.withAlpha(0.55f), {.at = {0, 190}, .size = {760, 760}});
    addCast(welcome);
    Object& logo = group(welcome, "Logo", {.at = {0, 226}, .scale = 1.3f});
    springUp(logo);
    pulse(image(logo, "ui/logo").object(), 0.03f, 2.4s);
    particles(logo, fx::twinkles({500, 130}, 10));

    Object& greeting = image(welcome, "ui/pill", {.at = {0, -222}, .size = {760, 54}}).object();
    springUp(greeting, 0.6s);
    caption(greeting,
            {.es = "¡Bienvenido! Tu primer personaje te espera en un cofre",
             .pt = "Bem-vindo! Seu primeiro personagem espera em um baú",
             .en = "Welcome! Your first character is waiting in a chest"},
            text::number.sized(26), {.size = {710, 40}});
    footButton(welcome, "Next", {.es = "¡Abrir!", .pt = "Abrir!", .en = "Open it!"})
        .onTap(welcome, &Object::hide)
        .onTap(chest, &Object::show)
        .object()
        .show();
    return welcome;
}

}  // namespace

void buildCharacterChest(Object& root) {
    Object& main = chestRoom(root);
    main.hide();
    auto& script = main.add<CharactersChest>();
    script.welcomeScreen = addWelcome(root, main);
    const ChestProp chest = chestProp(main, "bronze");
    script.chestPictures = chest.pictures;
    script.chestsSprites = {chestLook("bronze"), chestLook("silver"), chestLook("gold")};

    Object& invitation =
        banner(main,
               Localized{.es = "Elige un personaje", .pt = "Escolha um personagem", .en = "Pick a character"}.str())
            .ribbon;
    invitation.hide();
    Object& cards = group(main, "Cards");
    // No card can be touched until all lie face up, nor once one is picked.
    Object& guard = blocker(main, "Guard");
    // The guard is added after the cards that it covers and before the cheers, whose Collect
    // button has to work while the guard is up again.
    const Table table{script, cards, group(main, "Picked", {.at = {0, 88}}), addCheers(script)};
    for (std::size_t i = 0; i < CharactersChest::slots; ++i) {
        Object& slot = addSlot(table, i);
        // Indices 3 and 4 are columns -2 and 2, so putting these slots off leaves the middle
        // three.
        if (i >= 3) script.cardsForPutOff.emplace_back(slot);
    }

    Animator& show = openByItself(main, chest, handIsDealt);
    show.at(selfOpens + untilTurn).subscribe(invitation, &Object::show);
    show.at(handIsDealt).subscribe(guard, &Object::hide);
    show.at(handIsDealt).subscribe(script, &CharactersChest::HandIsDealt);
    // Two lists named finalStats are in play: a frame's own brings the cheers, while the script's
    // brings back the guard and ends the invitation.
    script.finalStats.subscribe(guard, &Object::show);
    script.finalStats.subscribe(invitation.add<CardBonusDiario>(), &CardBonusDiario::EndAnimation);
}

}  // namespace vellorin
