// How the catalogue's grids are put in order for play. The first twenty sessions each have a fixed block of thirty.
// Later sessions draw theirs from a pool, which is topped up with one tanda ("batch") a session: the grids of five
// scripted sessions, or the fleecing grids. The difficulty and a cycling step choose the tanda, and the player's main
// character bends it towards wilds, bonus games or free games. These are plain functions; SpecificResult keeps the
// lists.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/random.h"
#include "results/grid.h"

namespace vellorin {

// Grids of the catalogue; one may stand in a list several times.
using GridList = std::vector<const Grid*>;

// The difficulty of random sessions ("facil" is easy).
enum class Results { facil, normal, hard, veryhard };

GridList freeGameList();

// The thirty grids of scripted session 0 to 19.
GridList sessionBlock(int session);

// The difficulty that a stored number stands for. It is not the enumeration's value: the default, 0, means hard.
Results difficultyOf(int stored);

// The step that follows a stored one: 0, 1, ... 20, 0, ...
int nextStep(int stored);

// The tanda, 1 to 5, that a step adds to the pool. Step 20 adds none.
std::optional<int> tandaOf(Results difficulty, int step);

// Tanda 1 to 5 for the main character of this name.
GridList tandaGrids(int tanda, std::string_view character);

// Takes thirty grids out of a pool of at least thirty, as six blocks of five neighbours.
GridList drawSession(GridList& pool, Random& random);

}  // namespace vellorin
