// The game as its entry points see it.
#pragma once

#include <array>
#include <optional>
#include <string>

namespace vellorin {

class Engine;

// What a build holds beyond the game that players get.
struct GameExtras {
    bool debugPanel = false;  // the lobby's faint spanner and the developers' panel that five touches on it open
};

// Gives the engine the lobby, a scene for each machine and the objects that are loaded by name.
void installGame(Engine& engine, GameExtras extras = {});
// The game as the program `vellorin` gives it to players: with the debug panel only if built with
// VELLORIN_GAME_DEBUG_PANEL.
void installGameForPlayers(Engine& engine);

// The identifiers of the symbols on the reels, by row and reel; empty outside a machine.
using ShownGrid = std::array<std::array<std::string, 5>, 3>;
std::optional<ShownGrid> shownGrid();

}  // namespace vellorin
