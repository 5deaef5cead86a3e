// The lobby's hidden switch: five touches open the developers' panel, and one more closes it.
#pragma once

#include "platform/graphics.h"

namespace vellorin {

class DebugMode : public Behaviour {
public:
    Ref<Object> debugPanel;
    Color colorOff, colorOnButton, colorNutOnButton;
    Ref<Image> buton, butonNut;  // the switch's plate and the tool on it

    void b_TouchingDebugMode();
    void ActiveDebug();
    void DesactiveDebug();

private:
    int countTouched = 0;
};

}  // namespace vellorin
