/*
 * Rebuilds the band from the points' world positions at the moment of the call, so it doesn't
 * follow cells that move later.
 */
#include "slot/awards/draw_lines.h"

namespace vellorin {

void DrawLines::getListToDraw(std::span<const Ref<Object>> points) {
    lineRender->width = 0.25f * worldUnit;
    lineRender->points.clear();
    for (const auto& point : points) lineRender->points.push_back(point->worldPosition());
    object().show();
}

}  // namespace vellorin
