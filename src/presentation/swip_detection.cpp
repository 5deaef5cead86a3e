/*
 * Keeps the position of the last press and, on release, raises the event for the stroke's
 * direction.
 */
#include "presentation/swip_detection.h"

#include <cmath>

#include "platform/engine.h"

namespace vellorin {

void SwipDetection::Swipe() {
    const Input& input = engine().input();
    if (input.pointerWentDown()) firstPressPos = input.pointer();
    if (!input.pointerWentUp()) return;
    const Vec2 stroke = input.pointer() - firstPressPos;
    // A tap without movement has no direction, and its zero length would be divided by below.
    if (length(stroke) <= 0.00001f) return;
    const Vec2 way = stroke * (1 / length(stroke));
    // 0.5 is the sine of 30 degrees: (0.7, 0.7) passes neither test.
    if (std::abs(way.x) < 0.5f) (way.y > 0 ? UpSwipe : DownSwipe).raise();
    if (std::abs(way.y) < 0.5f) (way.x < 0 ? LeftSwipe : RightSwipe).raise();
}

void SwipDetection::CallLeftSwip() {
    LeftSwipe.raise();
    disable();
}

}  // namespace vellorin
