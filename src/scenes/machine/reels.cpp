// The cabinet, the theme's symbols with the script that hands them out, and the five reels.
#include "results/general_info.h"
#include "scenes/machine/machine_scene.h"
#include "scenes/tuning.h"

namespace vellorin {
namespace {

using namespace machineLayout;
using namespace symbol;

// What a player finds on entering: every symbol once at least, and nothing that would pay.
constexpr Grid firstGrid{{
    {K, Guinda, symbol::Bonus, Q, Naranja},
    {Uva, A, Wild, Diez, Guinda},
    {Free, Naranja, Jota, Uva, A},
}};

SpecificResult& addScript(MachineScene& scene) {
    Object& owner = group(scene.logic, "Script");
    auto& script = owner.add<SpecificResult>();
    static_assert(all.front() == tuning::fallbackSymbol);
    for (const std::string_view identifier : all) {
        script.AllCards.emplace_back(owner.add<CardInfo>(identifier, scene.theme.symbolPicture(identifier)));
    }
    script.freeGamesRunning = [&data = scene.gameData] { return data.salioTirosGratis; };
    owner.add<GeneralInfo>().OriginalList = script.AllCards;
    return script;
}

// A reel is a loop of four places: the three rows, and one above the window.
CardMovement& addSymbol(ScrollHileraAutomatic& reel, std::size_t row, float height, CardInfo& first) {
    auto& card = image(reel.object(), first.sprite, {.at = {0, height}}).object().add<CardMovement>();
    card.myCard = first;
    card.refeUp = 2 * cellSize.y;
    card.refeDown = -2 * cellSize.y;
    card.posicion = static_cast<int>(row);
    card.hilera = reel.id - 1;
    reel.movimientoDeLasCartas.emplace_back(card);
    return card;
}

void addReel(MachineScene& scene, Object& window, const SpecificResult& script, std::size_t index) {
    auto& reel = group(window, "Reel", {.at = {cellCentre(cellIndex(0, index)).x, 0}}).add<ScrollHileraAutomatic>();
    reel.id = static_cast<int>(index) + 1;
    reel.cantidadDeVueltas = tuning::reelLaps(reel.id);
    scene.spin.todasLasHileras[index] = reel;

    // The spare symbol repeats the middle row, the only one that is never its neighbour.
    addSymbol(reel, 1, 2 * cellSize.y, script.GetSpecificCard(firstGrid[1][index]));
    for (std::size_t row = 0; row < rowCount; ++row) {
        const std::size_t cell = cellIndex(row, index);
        const float height = cellCentre(cell).y - windowCentre.y;
        scene.cards[cell] = addSymbol(reel, row, height, script.GetSpecificCard(firstGrid[row][index]));
        scene.cards[cell]->sale = true;
    }
}

void linkNeighbours(MachineScene& scene) {
    for (std::size_t cell = 0; cell < cellCount; ++cell) {
        auto& neighbours = scene.cards[cell]->object().add<CardExtraData>();
        if (rowOfCell(cell) > 0) neighbours.UpCard = scene.cards[cell - 1];
        if (rowOfCell(cell) < rowCount - 1) neighbours.DownCard = scene.cards[cell + 1];
    }
}

}  // namespace

void addReels(MachineScene& scene) {
    image(scene.cabinet, scene.theme.picture("frame"), {.at = windowCentre});
    Button& hurry = touchArea(scene.cabinet, "AcelerateLaRosca", {.at = windowCentre, .size = windowSize});
    hurry.firesOnPress = true;
    hurry.onTap(scene.spin, &Spin::AcelerateLaRosca).object().hide();
    scene.spin.buttonAcelerate = hurry.object();

    const SpecificResult& script = addScript(scene);
    Object& window = group(scene.reels, "Window", {.at = windowCentre, .size = windowSize});
    window.clips = true;
    for (std::size_t index = 0; index < reelCount; ++index) addReel(scene, window, script, index);
    linkNeighbours(scene);
}

}  // namespace vellorin
