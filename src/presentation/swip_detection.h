// Turns a press and a release into a swipe. Each direction owns the 30 degrees on either side of its axis; a swipe near
// a diagonal is none, and neither length nor speed plays a part.
#pragma once

#include "platform/behaviour.h"

namespace vellorin {

class SwipDetection : public Behaviour {
public:
    EventList UpSwipe, DownSwipe, LeftSwipe, RightSwipe;

    void Swipe();
    // Acts as a swipe to the left and stops detecting.
    void CallLeftSwip();

    Vec2 pressedAt() const { return firstPressPos; }

    void update() override { Swipe(); }

private:
    Vec2 firstPressPos = screenSize * -0.5f;  // until a press is seen, the lower left corner
};

}  // namespace vellorin
