// Small behaviours that slide, swing, rock or punch their own object with tweens. Callers drive them by enabling them.
#pragma once

#include "platform/behaviour.h"

namespace vellorin {

// Each enabling waits and then slides the object to where the target is by then. It never disables itself.
class SimpleMove : public Behaviour {
public:
    Ref<Object> targetMove;
    Seconds duration = 0.3s;
    Seconds waitingBeforeStart = 0s;
    bool reset = false;  // jump back after `finishEvent`
    EventList finishEvent;

    void onEnable() override;

private:
    void move();
};

// Swings between two rotations from its first frame on. Disabling it stops all the object's tweens, and it for good.
class SimpleMoveRightToLeft : public Behaviour {
public:
    Vec3 positionFinalRight, postionFinalLeft;  // degrees
    Seconds timeMove = 0s;
    bool startToRight = false;

    void start() override { swing(startToRight); }
    void onDisable() override { tween().kill(); }

private:
    void swing(bool toRight);
};

// Rocks between a rotation's opposite and the rotation, ten seconds each way, for as long as the object lives.
class SimpleRotationEffect : public Behaviour {
public:
    Vec3 direction;  // degrees

    void onEnable() override { ActiveRotation(); }

private:
    void ActiveRotation();
};

// Each enabling punches the object's scale for 0.8 s, after which it disables itself. The punch rides on top of the
// object's own scale, so there is nothing to put back.
class SimpleZoomEffect : public Behaviour {
public:
    int scaleVibrato = 0;
    float scaleElasticity = 0;
    Seconds loop = 0s;  // above 0: enables itself again this long after each enabling, until the object is hidden
    Vec3 scale = Vec3::all(0.1f);

    void onEnable() override;
};

}  // namespace vellorin
