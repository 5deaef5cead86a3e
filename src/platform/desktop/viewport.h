// Where the layout lies in a window. Any shape from 16:9 to 20:9 is filled; a window of another shape gets black bars.
// Window pixels count from the upper left, with y down.
#pragma once

#include <algorithm>

#include "platform/geometry.h"

namespace vellorin {

struct Viewport {
    Vec2 pixels = screenSize;

    // Window pixels to one of the layout.
    float scale() const { return std::min(pixels.x / screenSize.x, pixels.y / screenSize.y); }

    // The part of the layout that is seen.
    Rect visible() const {
        const Vec2 half = Vec2{std::min(pixels.x / scale(), widestView.x), screenSize.y} * 0.5f;
        return {half * -1, half};
    }

    Transform toWindow() const { return {{scale(), 0}, {0, -scale()}, pixels * 0.5f}; }
    Vec2 toLayout(Vec2 pixel) const { return toWindow().inverse()(pixel); }
};

}  // namespace vellorin
