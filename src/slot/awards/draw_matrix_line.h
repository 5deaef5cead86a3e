// A small grid of cell pictures that shows the shape of one payline.
#pragma once

#include <array>

#include "platform/behaviour.h"
#include "slot/paylines.h"

namespace vellorin {

class DrawMatrixLine : public Behaviour {
public:
    std::array<std::array<Ref<Object>, rowCount>, reelCount> cells;  // shown where the line passes

    void DesactiveAllObjects();
    void ConfigureTheLine(const Payline& line);
};

}  // namespace vellorin
