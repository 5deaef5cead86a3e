// The two pictures of the chest on a screen that serves several kinds of chest.
#pragma once

#include "platform/graphics.h"

namespace vellorin {

struct ChestLook {
    Picture closed, open;
};

struct ChestPictures {
    Ref<Image> chestClose, chestOpen;

    void show(const ChestLook& look) const {
        chestClose->picture = look.closed;
        chestOpen->picture = look.open;
    }
};

}  // namespace vellorin
