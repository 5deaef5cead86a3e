// The machine's information screen: what each symbol pays, and how the special ones work.
#pragma once

#include "scenes/machine/machine_scene.h"
#include "slot/controls/show_info.h"

namespace vellorin {

void addPaytable(MachineScene& scene, ShowInfo& info);

}  // namespace vellorin
