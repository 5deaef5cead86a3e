#include "progression/chests/manager_chest.h"

namespace vellorin {

void ManagerChest::start() {
    instance = this;
}

}  // namespace vellorin
