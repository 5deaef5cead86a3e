// The playfields of the kinds of bonus game, in the order of `PocketsGames`. Each fills the game's playfield with its
// picks and pieces and wires them to the game. The upper left of the screen is left free for the main character and its
// balloon.
#pragma once

#include "slot/bonus/bonus.h"

namespace vellorin {

void addDiamonds(Object& field, Bonus& game);
void addVases(Object& field, Bonus& game);
void addBarrels(Object& field, Bonus& game);
void addWindmills(Object& field, Bonus& game);
void addBlowfish(Object& field, Bonus& game);
void addBears(Object& field, Bonus& game);

}  // namespace vellorin
