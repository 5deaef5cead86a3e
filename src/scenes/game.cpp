/*
 * Registers what the engine can load: popups and chest screens under resource names, then the
 * lobby and one scene for each row of `machines`. Builders are only handed over here and run when
 * the engine calls them. shownGrid works the other way and reads the symbols from the running
 * machine through GameData::data.
 */
#include "scenes/game.h"

#include "build_settings.h"
#include "platform/engine.h"
#include "progression/challenges/challenge_game.h"
#include "progression/chests/manager_chest.h"
#include "scenes/bonus/bonus_scene.h"
#include "scenes/challenges/challenge_widgets.h"
#include "scenes/chests/chest_screens.h"
#include "scenes/lobby/lobby_scene.h"
#include "scenes/machine/machine_scene.h"
#include "scenes/persistent.h"

namespace vellorin {

void installGame(Engine& engine, GameExtras extras) {
    addPersistentResources(engine);
    engine.addResource(std::string(FreeGames::resource), buildFreeGamesPopups);
    addChestScreens(engine);
    engine.addResource(std::string(Bonus::resource), buildBonusPopups);
    engine.addResource(std::string(chestScreen::dobleBonus), buildDobleBonusChest);
    engine.addResource(std::string(ChallengeGame::resource), buildChallengePanel);

    engine.addScene([extras](Object& root) { buildLobby(root, extras); });
    for (const MachineRow& machine : machines) {
        // The theme is captured by reference and used when the scene is built, so it has to
        // outlive this loop.
        engine.addScene([&theme = themeOf(machine.slot)](Object& root) { buildMachineScene(root, theme); });
    }
}

void installGameForPlayers(Engine& engine) {
    installGame(engine, {.debugPanel = build::debugPanel});
}

std::optional<ShownGrid> shownGrid() {
    if (!GameData::data) return std::nullopt;
    ShownGrid grid;
    for (const auto& reel : GameData::data->spinMachine->todasLasHileras) {
        for (const auto& card : reel->movimientoDeLasCartas) {
            // Cards that are not marked `sale` are skipped, and a cell that no card fills stays an
            // empty string.
            if (!card->sale) continue;
            // posicion is the row, 0 to 2, and hilera the reel, 0 to 4.
            grid[static_cast<std::size_t>(card->posicion)][static_cast<std::size_t>(card->hilera)] = card->myCard->ID;
        }
    }
    return grid;
}

}  // namespace vellorin
