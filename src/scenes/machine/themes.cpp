/*
 * Holds the table that describes each machine's theme and turns a theme's id into the names of its
 * pictures. All names pass through Theme::pictureName, so the layout of the folders is settled in
 * one place. Scenes reach a row through themeOf, which trusts the table to be in machine order,
 * and the assertions below the table check that while building. Theme::pictureNames gathers what a
 * theme draws, taking the scenery's share from sceneryPictures.
 */
#include "scenes/machine/themes.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "results/grid.h"
#include "scenes/machine/scenery.h"

namespace vellorin {
namespace {

// In the order of `Slots`. A field left out of a row does not build.
#pragma GCC diagnostic push
#pragma GCC diagnostic error "-Wmissing-field-initializers"
constexpr auto themes = std::to_array<Theme>({
    {.slot = Slots::FruitSlot,
     .id = "fruits",
     .accent = rgb(0xff7ad9),
     .price = 0,
     .bonus = PocketsGames::Fruit,
     .extraFunction = withLitCells,
     .extraPicture = "lit_cell",
     .extraRule =
         {.es = "Tras un tiro puede encenderse una casilla: un 10, J, Q, K o A que caiga allí luego se vuelve WILD.",
          .pt = "Após um giro uma casa pode acender: um 10, J, Q, K ou A que cair nela depois vira WILD.",
          .en = "After a spin a cell may light up: a 10, J, Q, K or A that lands there next turns WILD."},
     .bonusRule = {.es = "3 o más en cualquier lugar: rompe diamantes y gana sus premios.",
                   .pt = "3 ou mais em qualquer lugar: quebre diamantes e ganhe prêmios.",
                   .en = "3 or more anywhere: break diamonds and win their prizes."}},
    {.slot = Slots::EgiptianSlot,
     .id = "egypt",
     .accent = rgb(0xffc24a),
     .price = 0,
     .bonus = PocketsGames::Egypt,
     .extraFunction = withHieroglyphs,
     .extraPicture = "lit_cell",
     .extraRule = {.es = "Un escarabajo ilumina su casilla. El siguiente que cae allí se vuelve WILD.",
                   .pt = "Um escaravelho ilumina sua casa. O próximo que cair ali vira WILD.",
                   .en = "A scarab lights its cell. The next one to land there turns WILD."},
     .bonusRule = {.es = "3 o más en cualquier lugar: rompe jarrones contra el reloj.",
                   .pt = "3 ou mais em qualquer lugar: quebre vasos contra o relógio.",
                   .en = "3 or more anywhere: break vases against the clock."}},
    {.slot = Slots::ThePirateSlot,
     .id = "pirates",
     .accent = rgb(0xff8a3c),
     .price = 15000,
     .bonus = PocketsGames::Pirate,
     .extraFunction = withBurningReels,
     .extraPicture = "fire",
     .extraRule = {.es = "Una bomba que cae en un rodillo en llamas se vuelve WILD.",
                   .pt = "Uma bomba que cai num rolo em chamas vira WILD.",
                   .en = "A bomb that lands on a burning reel turns WILD."},
     .bonusRule = {.es = "3 o más en cualquier lugar: rompe barriles antes de zarpar.",
                   .pt = "3 ou mais em qualquer lugar: quebre barris antes de zarpar.",
                   .en = "3 or more anywhere: break barrels before the ship sails."}},
    {.slot = Slots::ParisFranceSlot,
     .id = "paris",
     .accent = rgb(0xffb3c8),
     .price = 50000,
     .bonus = PocketsGames::Paris,
     .extraFunction = withStageLights,
     .extraPicture = "lit_cell",
     .extraRule = {.es = "Un 10, J, Q, K o A que cae bajo el reflector se vuelve WILD.",
                   .pt = "Um 10, J, Q, K ou A que cai sob o holofote vira WILD.",
                   .en = "A 10, J, Q, K or A that lands under the spotlight turns WILD."},
     .bonusRule = {.es = "3 o más en cualquier lugar: frena los molinos y une sus estrellas.",
                   .pt = "3 ou mais em qualquer lugar: freie os moinhos e una as estrelas.",
                   .en = "3 or more anywhere: stop the windmills so that their stars meet."}},
    {.slot = Slots::TheOcean,
     .id = "ocean",
     .accent = rgb(0x57e6ff),
     .price = 150000,
     .bonus = PocketsGames::Ocean,
     .extraFunction = withBubbles,
     .extraPicture = "bubble",
     .extraRule = {.es = "Un pulpo, caballito o estrella que cae en una burbuja se vuelve WILD.",
                   .pt = "Um polvo, cavalo-marinho ou estrela que cai numa bolha vira WILD.",
                   .en = "An octopus, seahorse or starfish that lands in a bubble turns WILD."},
     .bonusRule = {.es = "3 o más en cualquier lugar: desinfla peces globo contra el reloj.",
                   .pt = "3 ou mais em qualquer lugar: esvazie baiacus contra o relógio.",
                   .en = "3 or more anywhere: deflate blowfish against the clock."}},
    {.slot = Slots::SugarBariloche,
     .id = "sugar",
     .accent = rgb(0xffd0a0),
     .price = 400000,
     .bonus = PocketsGames::SugarBariloche,
     .extraFunction = withHotCaramel,
     .extraPicture = "fire",
     .extraRule = {.es = "Un 10, J, Q, K o A que cae en el caramelo ardiente se vuelve WILD.",
                   .pt = "Um 10, J, Q, K ou A que cai no caramelo quente vira WILD.",
                   .en = "A 10, J, Q, K or A that lands in the hot caramel turns WILD."},
     .bonusRule = {.es = "3 o más en cualquier lugar: atrapa osos de chocolate contra el reloj.",
                   .pt = "3 ou mais em qualquer lugar: pegue ursos de chocolate a tempo.",
                   .en = "3 or more anywhere: catch chocolate bears against the clock."}},
});
#pragma GCC diagnostic pop

// themeOf picks a row by position alone, so a row out of place would give a machine the look,
// price and bonus game of another. This stops the build instead.
static_assert(onePerMachine(themes, &Theme::slot), "each machine has its theme, in the order of the machines");
// An empty id would put the pictures under "themes//", and the mistake would only show once they
// were loaded.
static_assert(std::ranges::all_of(themes, &Theme::wellFormed), "a theme names its folder and a kind of bonus game");

}  // namespace

// For the id "fruits" and the name "frame" this gives "themes/fruits/frame", with no file
// extension. The views are copied into strings first because a string_view cannot be joined with
// +.
std::string Theme::pictureName(std::string_view name) const {
    return "themes/" + std::string(id) + "/" + std::string(name);
}

// Picture files have lower-case names whatever the identifier's spelling: "Uva" in the theme
// "fruits" becomes "themes/fruits/uva". Two identifiers that differ only in case would share a
// picture.
std::string Theme::symbolName(std::string_view identifier) const {
    std::string name(identifier);
    // The parameter is unsigned because std::tolower is undefined for negative values other than
    // EOF, and a plain char may be negative.
    std::ranges::transform(name, name.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return pictureName(name);
}

// extraPicture is not added by itself: in each row it is also among the pictures that
// sceneryPictures returns for that row's function. A new row has to keep to this, or the
// paytable's picture will be missing from the list.
std::vector<std::string> Theme::pictureNames() const {
    std::vector<std::string> all;
    // The four pictures that each theme's folder must have under these same names, whatever its
    // extra function.
    for (std::string_view name : {"background", "bonus_background", "frame", "tile"}) all.push_back(pictureName(name));
    for (std::string_view identifier : symbol::all) all.push_back(symbolName(identifier));
    // Adds one name for most themes and two for stage lights, which draw a lamp beside the lit
    // cell.
    for (std::string_view name : sceneryPictures(extraFunction)) all.push_back(pictureName(name));
    return all;
}

// The index is not checked, so `machine` must be one that has a row. The reference points into the
// constant table and stays valid for the whole run.
const Theme& themeOf(Slots machine) {
    return themes[machineIndex(machine)];
}

// Posters come out in table order, so machineIndex finds a machine's poster as it finds its theme.
// The array has machineCount places and std::transform does not check for room, so the table may
// not have more rows than that.
std::array<Picture, machineCount> machinePosters() {
    std::array<Picture, machineCount> posters;
    std::ranges::transform(themes, posters.begin(), [](const Theme& theme) { return theme.picture("tile"); });
    return posters;
}

}  // namespace vellorin
