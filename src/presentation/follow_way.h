// Walks its object through a list of waypoints, as the tutorial's pointing hand does: it fades in on the first leg and
// out on the last, jumps back to where it began, and walks again or hides. Each enabling starts a fresh walk.
#pragma once

#include <vector>

#include "platform/behaviour.h"

namespace vellorin {

class FollowWay : public Behaviour {
public:
    Seconds waitingBeforeStart = 0s;
    std::vector<Ref<Object>> localPointsToMove;
    Seconds durationOnePointToAnotherPoint = 0.3s;
    bool loop = true;
    bool sacarFadeOut = false;        // leave the fades out
    bool forceFirstPosition = false;  // begin on the first waypoint instead of walking to it
    EventList DoSomeThingWhenIFinished;

    // From 1 up, walks end after this many legs.
    void b_ForceStopInTheMiddle(int index) { forceStop = index; }
    // Shortens each leg by this much.
    void b_AddVelocity(Seconds velocity);
    // Makes the walk under way the last.
    void b_desloopear() { loop = false; }

    void onEnable() override;

private:
    void beginWalk();
    void setOff();
    void walkLeg();
    void NextPoints();
    void Finish();
    void showPicture(bool shown);

    Vec3 myOriginalPosition;
    int currentIndex = 0;
    int forceStop = 0;
    bool onLeg_ = false;
};

}  // namespace vellorin
