// The pop-up in which an empty power-up is refilled.
#pragma once

#include "scenes/machine/machine_scene.h"
#include "slot/power_ups/pop_up_buy.h"

namespace vellorin {

PopUpBuy& addRefillPopup(MachineScene& scene);
// Gives the pop-up this power-up's picture, and the power-up its pop-up.
void sellRefill(MachineScene& scene, PopUpBuy& refill, PowerUp& powerUp, Picture picture);

}  // namespace vellorin
