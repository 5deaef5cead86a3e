// The bonus game's place in the machine scene, and the two objects that it loads by name.
#pragma once

#include "scenes/machine/machine_scene.h"
#include "slot/bonus/bonus.h"

namespace vellorin {

void addBonusGame(MachineScene& scene);

// The pop-up that starts a game, and the one with its result and the double-bonus meter.
void buildBonusPopups(Object& root);
void buildDobleBonusChest(Object& root);

}  // namespace vellorin
