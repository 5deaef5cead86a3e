// The face of a control that shows whether it is on.
#pragma once

#include "platform/graphics.h"

namespace vellorin {

struct TwoStateFace {
    Ref<Image> image;
    Picture normal, pressed;

    void show(bool on) const { image->picture = on ? pressed : normal; }
};

}  // namespace vellorin
