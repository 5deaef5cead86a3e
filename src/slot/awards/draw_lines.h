// Shows a paying line as a band through its winning cells on the reels.
#pragma once

#include <span>

#include "platform/graphics.h"

namespace vellorin {

class DrawLines : public Behaviour {
public:
    Ref<LineRenderer> lineRender;

    void getListToDraw(std::span<const Ref<Object>> points);
    void OffLine() { object().hide(); }
};

}  // namespace vellorin
