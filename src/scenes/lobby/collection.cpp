// The character collection: the grid of cards beside the main character, and the sheet that takes its place.
#include "presentation/enter_and_exit_effect.h"
#include "progression/characters/level_booster_character.h"
#include "scenes/lobby/lobby_scene.h"
#include "scenes/tuning.h"
#include "scenes/widgets/characters.h"
#include "scenes/widgets/counters.h"
#include "scenes/widgets/effects.h"
#include "scenes/widgets/flourishes.h"

namespace vellorin {
namespace {

constexpr Vec2 panelSize{1240, 660};
// Half of the panel is 620 by 330, so this point lies 22 units inside its right and upper edges.
// The grid's cross and the sheet's back button both use it.
constexpr Vec2 corner{598, 308};
// Eighteen places in all. addGridPlace works out its position from gridColumns, so another number
// of columns also needs another spacing there.
constexpr int gridColumns = 6, gridRows = 3;
constexpr float gridScale = 0.72f;

namespace say {
constexpr Localized mainCharacter{.es = "Personaje principal", .pt = "Personagem principal", .en = "Main character"};
constexpr Localized level{.es = "Nivel", .pt = "Nível", .en = "Level"};
constexpr Localized salary{.es = "Sueldo", .pt = "Salário", .en = "Salary"};
constexpr Localized powerUps{.es = "Poderes", .pt = "Poderes", .en = "Power-ups"};
constexpr Localized work{.es = "Mandar a trabajar", .pt = "Mandar trabalhar", .en = "Send to work"};
constexpr Localized working{.es = "Trabajando", .pt = "Trabalhando", .en = "Working"};
constexpr Localized choose{.es = "Elegir para jugar", .pt = "Escolher para jogar", .en = "Choose to play"};
constexpr Localized inUse{.es = "En uso", .pt = "Em uso", .en = "In use"};
constexpr Localized levelUp{.es = "Subir nivel", .pt = "Subir nível", .en = "Level up"};
constexpr Localized noBoosters{.es = "Sin potenciadores", .pt = "Sem impulsos", .en = "No boosters left"};
constexpr Localized aboutBoosters{
    .es = "Un potenciador sube varios niveles a un personaje, y con ellos su sueldo. Vienen en las ofertas especiales.",
    .pt = "Um impulso sobe vários níveis de um personagem, e com eles o salário. Eles vêm nas ofertas especiais.",
    .en = "A booster raises a character several levels, and its salary with them. They come with the special offers."};
}  // namespace say

CharacterCardAward& largeCard(Object& parent, Place place) {
    // Rays and sparkles grow with the card: at scale 1.25 the rays measure 375, at 1.6 they
    // measure 480.
    rays(parent, palette::gold.withAlpha(0.3f), {.at = place.at, .size = Vec2{300, 300} * place.scale});
    auto& card = characterCard(parent, place);
    bob(card.imagenDelPersonaje->object(), 3);
    particles(parent, fx::twinkles(Vec2{190, 240} * place.scale, 8), place.at);
    return card;
}

// Gives back the empty number label and not the plate, since the caller only has to fill in the
// level.
Label& levelPlate(Object& parent, Vec2 at) {
    Object& plate = image(parent, "ui/pill", {.at = at, .size = {210, 52}}).object();
    caption(plate, say::level, text::heading.sized(26), {.at = {-40, 0}, .size = {90, 40}});
    return label(plate, "", text::number, {.at = {46, 0}, .size = {80, 40}});
}

// A picture and a few words side by side, on a button or a plate.
void iconAndWords(Object& plate, Picture icon, const Localized& words, float lift) {
    const float width = plate.size.x;
    image(plate, icon, {.at = {46 - width / 2, lift}, .size = {54, 54}});
    caption(plate, words, text::button, {.at = {28, lift}, .size = {width - 110, 50}});
}

// ---- The grid

void addWorkDisplay(CharacterCardSelect& card, Object& place) {
    // Clock, salary sign and collect button are all built hidden and handed to the card, which has
    // to show the one that fits the state of the work. They hang from the touch area and not from
    // the card's face, so they are neither shrunk by gridScale nor hidden along with the face.
    Watch& watch = countdown(place, tuning::workHours, {.at = {0, -32}, .size = {156, 34}});
    Object& clock = watch.object();
    clock.hide();
    sway(image(clock, "icons/work", {.at = {52, 92}, .size = {52, 52}}).object(), 8);
    card.myWatch = watch;
    // The sliding effect sits on the clock's own object, so the hammered work icon, a child of the
    // clock, moves with it.
    card.workOrStudy = clock.add<EnterAndExitEffect>();
    card.workOrStudy->toAnimationPosition = {0, 60};

    Object& sign = hiddenGroup(place, "Salary sign", {.at = {50, 56}});
    glow(sign, palette::gold, {.size = {150, 150}});
    sway(image(sign, "chests/work_closed", {.scale = 0.23f}).object(), 6, 0.8s);
    card.botonCobrarWork = sign;

    Button& collect =
        button(place, "b_CobrarTiempoCumplido", style::confirm, words::collect, {.at = {0, -54}, .size = {150, 66}})
            .onTap(card, &CharacterCardSelect::b_CobrarTiempoCumplido);
    collect.object().hide();
    card.botonCobrar = collect.object();
}

void addGridPlace(SelectCharacters& collection, Object& grid, int index) {
    // The integer division gives the row and the remainder the column. Index 7 is column 1 of row
    // 1, at (-108, -16); the last one, 17, is column 5 of row 2, at (508, -198).
    const Vec2 at{-262 + 154.f * static_cast<float>(index % gridColumns),
                  166 - 182.f * static_cast<float>(index / gridColumns)};
    // OpenFicha gets the index of the place, which is also the card's index in AllContainers
    // because each call appends one card. Calling this out of order would open the wrong sheet.
    Button& touch = touchArea(grid, numbered("OpenFicha", index), {.at = at, .size = Vec2{180, 240} * gridScale})
                        .onTap(collection, &SelectCharacters::OpenFicha, index);
    touch.pressDepth = 0.04f;

    // The parts are made first and only then joined to a CharacterCardSelect, which leaves room to
    // shrink the name for the small card.
    const CardParts parts = cardParts(touch.object(), {.scale = gridScale});
    parts.name.style.size = 25;
    parts.name.object().size = {150, 34};
    auto& card = characterCard<CharacterCardSelect>(parts);
    // The medal with the level is put on this face too, so a card that hides its face shows no
    // level either.
    card.cartaMask = parts.face;
    parts.card.get<Image>()->color = rgb(0x7a6ca6);  // face-down places keep to the background
    card.cardOff = {"cards/back_0", "cards/back_1"};
    Object& medal = image(parts.face, style::info.round, {.at = {-72, 100}, .size = {60, 60}}).object();
    card.level = label(medal, "", text::number, {.at = {0, 2}, .size = {44, 36}});
    addWorkDisplay(card, touch.object());
    collection.AllContainers.emplace_back(card);
}

void addGridHands(SelectCharacters& collection, Object& grid) {
    // Both hands are made without a place of their own, at the origin of the grid. The collection
    // holds them and has to move them to the card they point at.
    collection.handtuto = hand(grid, "Work hand", {});
    Object& mark = hiddenGroup(grid, "Silver mark");
    Object& outline = image(mark, "ui/highlight", {.size = {164, 208}}).object();
    blink(outline);
    Object& pointer = hand(mark, "Silver hand", {});
    // Shown at once, yet it stays unseen as long as its parent, the hidden mark, is. Showing the
    // mark is then enough to bring up hand and outline together.
    pointer.show();
    collection.handtutoSelectedSilverCharacter = {mark, pointer, outline};
}

// Lays out the first view: the main character in a column at x = -470 and the places to the right
// of it. The grid is returned so that addCollection can put the closing cross inside it.
Object& addGrid(SelectCharacters& collection, Object& body) {
    Object& grid = group(body, "All characters");
    collection.screenAllCharacters = grid;
    collection.mainCard = largeCard(grid, {.at = {-470, 10}, .scale = 1.25f});
    caption(grid, say::mainCharacter, text::heading.sized(24), {.at = {-470, 196}, .size = {236, 36}});
    collection.textNameOfCharacter = label(grid, "", text::title, {.at = {-470, -176}, .size = {230, 56}});
    collection.levelOfCharacter = levelPlate(grid, {-470, -236});
    for (int index = 0; index < gridColumns * gridRows; ++index) addGridPlace(collection, grid, index);
    addGridHands(collection, grid);
    return grid;
}

// ---- The sheet

Object& factBox(Object& sheet, const Localized& title, Vec2 at) {
    // Returns the box so that its contents are placed from the centre of the box and not of the
    // sheet.
    Object& box = image(sheet, "ui/inset", {.at = at, .size = {370, 190}}).object();
    caption(box, title, text::heading, {.at = {0, 64}, .size = {320, 40}});
    return box;
}

void addFacts(FichaCharacter& ficha) {
    Object& sheet = ficha.object();
    // The labels here start empty. They are given to the FichaCharacter, which fills them for the
    // character whose sheet is opened.
    ficha.nameCharacter =
        label(sheet, "", text::title.sized(58).aligned(Align::left), {.at = {60, 200}, .size = {500, 80}});
    ficha.levelCharacter = levelPlate(sheet, {455, 196});
    ficha.descriptionCharacter =
        label(sheet, "", text::body.sized(27).aligned(Align::left), {.at = {185, 116}, .size = {750, 80}});

    Object& salary = factBox(sheet, say::salary, {-10, -40});
    image(salary, "chests/work_closed", {.at = {-100, -18}, .scale = 0.48f});
    ficha.howMuchPayCoin = amount(salary, "icons/coin", "", {.at = {76, 6}, .size = {180, 48}});
    ficha.howMuchPayDiamant = amount(salary, "icons/diamond", "", {.at = {76, -50}, .size = {180, 48}});

    Object& powers = factBox(sheet, say::powerUps, {380, -40});
    for (std::size_t index = 0; index < powerUpPictures.size(); ++index) {
        // The -1 centres a row of three: indices 0, 1 and 2 give x = -112, 0 and 112.
        const Vec2 at{112 * (static_cast<float>(index) - 1), -22};
        Object& socket = image(powers, "ui/card", {.at = at, .size = {102, 102}}).object();
        // A faint lock lies under each power-up, so hiding the picture is enough to make the
        // socket look locked. ficha.powerUps needs a slot for each entry of powerUpPictures.
        image(socket, "icons/lock", {.size = {40, 40}}).color.a = 0.5f;
        ficha.powerUps[index] = image(socket, powerUpPictures[index], {.size = {92, 92}}).object();
    }
}

void addChoices(FichaCharacter& ficha) {
    Object& sheet = ficha.object();
    // The button for work and both marks, "In use" and "Working", share the left place, and none
    // of them is hidden here. The ficha holds all three and has to leave one visible.
    constexpr Place left{.at = {-10, -218}, .size = {370, 88}}, right{.at = {380, -218}, .size = {370, 88}};
    const auto mark = [&](Picture icon, const Localized& words) -> Object& {
        Object& plate = image(sheet, "ui/pill", {.at = left.at, .size = {370, 72}}).object();
        iconAndWords(plate, icon, words, 0);
        return plate;
    };
    ficha.botonEnUso = mark("icons/tick", say::inUse);
    ficha.botonTrabajando = mark("icons/clock", say::working);

    Button& work = blankButton(sheet, "Work", style::info, left).onTap(ficha, &FichaCharacter::Work);
    iconAndWords(work.object(), "icons/work", say::work, 5);
    ficha.botonMandarATrabajar = work.object();
    Button& choose = blankButton(sheet, "Chose", style::confirm, right).onTap(ficha, &FichaCharacter::Chose);
    iconAndWords(choose.object(), "icons/heart", say::choose, 5);
    ficha.botonEquiparPersonaje = choose;

    // The hands are children of the buttons, so a hidden button takes its hand with it.
    ficha.handTuto = hand(work.object(), "Work hand", {150, 4});
    ficha.handtutoSelectCharacter = hand(choose.object(), "Silver hand", {150, 4});
}

// Returns the root of the popup, which is what has to be shown or hidden as a whole.
Object& boosterExplanation(Object& parent) {
    const Popup note = popup(parent, "About boosters", say::noBoosters, {.size = {760, 380}});
    bob(image(note.body, "goods/boosters", {.at = {-220, -20}}).object());
    caption(note.body, say::aboutBoosters, text::body.sized(28), {.at = {110, -16}, .size = {420, 220}});
    closeButton(note, "CloseBoosters");
    return note.root;
}

void addBooster(SelectCharacters& collection, Object& sheet) {
    constexpr Vec2 size{300, 88};
    // The touch area takes the tap and not the plates on it, so TouchButton runs whichever plate
    // is shown, also the grey one. That way a player without boosters can still be given the
    // explanation.
    Button& control = touchArea(sheet, "TouchButton", {.at = {-410, -218}, .size = size});
    control.pressDepth = 0.07f;
    // Makes two equal plates in one place that differ in the grey alone. LevelBoosterCharacter
    // holds both to exchange them.
    const auto look = [&](bool grey) -> Object& {
        Object& plate = image(control.object(), style::premium.plate, {.size = size}).object();
        plate.grey = grey;
        iconAndWords(plate, "icons/booster", say::levelUp, 5);
        return plate;
    };
    auto& booster = control.object().add<LevelBoosterCharacter>();
    booster.selectCharacters = collection;
    booster.buttonMoreLevelOn = look(false);
    booster.buttonMoreLevelOff = look(true);
    Object& badge = image(control.object(), "ui/badge", {.at = {138, 36}, .size = {50, 50}}).object();
    booster.countBooster = label(badge, "", text::number.sized(24), {.size = {36, 32}});
    // Attached to the collection's own object and not to the sheet, so the sheet's sliding does
    // not move it.
    booster.popUpExplicativo = boosterExplanation(collection.object());
    control.onTap(booster, &LevelBoosterCharacter::TouchButton);
    // The order matters: the first burst, over the large card, is the one that addSheet ties the
    // colouring of the texts to. The second one plays at the level plate.
    collection.effectLevelUp = {hiddenBurst(sheet, fx::sparks(palette::green, 380), {-410, 50}).object(),
                                hiddenBurst(sheet, fx::sparks(palette::gold, 140), {490, 196}).object()};
}

// Builds the view that replaces the grid, hidden at first. The collection and the ficha are linked
// both ways before the parts are added, and both get references to what they change later.
void addSheet(SelectCharacters& collection, Object& body, ManagerSounds& sounds) {
    Object& sheet = hiddenGroup(body, "Sheet");
    sheet.add<EnterAndExitEffect>().toAnimationPosition = {30, 0};
    auto& ficha = sheet.add<FichaCharacter>();
    ficha.panelSelectCharacter = collection;
    collection.fichaCharacter = ficha;
    ficha.mainCard = largeCard(sheet, {.at = {-410, 50}, .scale = 1.6f});
    addFacts(ficha);
    addChoices(ficha);
    addBooster(collection, sheet);
    // Level and salary blush green with the first burst, since a new level raises both. addFacts
    // has to have made these labels and addBooster the burst, so this loop comes after them.
    for (const auto& raised : {ficha.levelCharacter, ficha.howMuchPayCoin, ficha.howMuchPayDiamant}) {
        blushOn(*collection.effectLevelUp.front(), *raised, palette::green);
    }
    roundButton(sheet, "CloseSheet", style::info, "icons/back", {.at = corner})
        .alsoOnBack()
        .onTap(ficha, &FichaCharacter::close)
        .onTap(sounds, &ManagerSounds::b_PlayButtonOkSound);
    ficha.fadeBlocker = blocker(sheet, "Fading");
}

}  // namespace

// Builds the screen as a popup with two views in one body. The grid comes first because the cross
// below is placed in it and needs the tutorial hand that it creates.
void addCollection(LobbyScene& lobby) {
    const Popup screen = popup(lobby.screens, "Characters", menu::characters.name, {.at = {0, -22}, .size = panelSize});
    auto& collection = screen.root.add<SelectCharacters>();
    Object& grid = addGrid(collection, screen.body);
    addSheet(collection, screen.body, lobby.sounds);

    // A child of the grid, so it disappears while the sheet is open and the sheet's back button
    // takes over the same corner. Closing also hides the work hand, so that it is not still there
    // at the next opening, and brings back the lobby panel that opening had hidden.
    crossButton(grid, "CloseCharacters", corner)
        .onTap(screen.root, &Object::hide)
        .onTap(*collection.handtuto, &Object::hide)
        .onTap(lobby.panel, &Object::show)
        .onTap(lobby.manager, &LobbyManager::b_PlaySoundCloseMenu);
    // The tutorial check is registered last, so that it meets a screen that is already shown.
    menuButton(lobby, "OpenCharacters", menu::characters)
        .onTap(lobby.panel, &Object::hide)
        .onTap(screen.root, &Object::show)
        .onTap(collection, &SelectCharacters::b_CheckTuto);
}

}  // namespace vellorin
