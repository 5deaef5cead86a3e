// Two ways of showing a payline: as a band through the winning cells on the reels, and as a small grid of lit cells.
#pragma once

#include <array>
#include <span>

#include "platform/graphics.h"
#include "slot/cells.h"
#include "slot/paylines.h"

namespace vellorin {

class DrawLines : public Behaviour {
public:
    Ref<LineRenderer> lineRender;

    void getListToDraw(std::span<const Ref<Object>> points);
    void OffLine() { object().hide(); }
};

class DrawMatrixLine : public Behaviour {
public:
    std::array<Ref<Object>, cellCount> cells;  // by cell index

    void ConfigureTheLine(const Payline& line);
    void DesactiveAllObjects();
};

}  // namespace vellorin
