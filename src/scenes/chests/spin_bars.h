// The spin-points bar where it stands: in the lobby, and in a machine with the MAX chest and the bubble bonus.
#pragma once

namespace vellorin {

class MaxChest;
class Object;
struct LobbyScene;
struct MachineScene;

void addSpinBar(LobbyScene& lobby);
void addSpinBar(MachineScene& machine);

// Hidden until the bar shows it.
MaxChest& addMaxChest(Object& parent);

}  // namespace vellorin
