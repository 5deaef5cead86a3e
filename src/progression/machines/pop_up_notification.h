// A notice with the level of the machine in focus and the word that it has news.
#pragma once

#include "platform/graphics.h"

namespace vellorin {

class PopUpNotification : public Behaviour {
public:
    Ref<Label> currentName, currentlEVEL;

    void onEnable() override;
};

}  // namespace vellorin
