// What the behaviours of all chest screens share: however often the collect control is touched, the chest pays once.
#pragma once

#include "progression/chests/manager_chest.h"

namespace vellorin {

class ChestScreen : public Behaviour {
protected:
    // The first step of a collect, which goes on only if this answers true.
    bool beginPayment() { return ManagerChest::instance->beginPayment(object()); }
};

}  // namespace vellorin
