// The game as its entry points see it.
#pragma once

#include <array>
#include <optional>
#include <string>

namespace vellorin {

class Engine;

// Gives the engine the seven scenes and the objects that are loaded by name.
void installGame(Engine& engine);

// The identifiers of the symbols on the reels, by row and reel; empty outside a machine.
using ShownGrid = std::array<std::array<std::string, 5>, 3>;
std::optional<ShownGrid> shownGrid();

}  // namespace vellorin
