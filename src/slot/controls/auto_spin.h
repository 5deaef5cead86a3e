// Starts the next spin by itself, shortly after the last one is completely done. The switch is the profile's, so it
// stays on from one machine to the next.
#pragma once

#include "slot/controls/two_state_face.h"

namespace vellorin {

class Spin;

class AutoSpin : public Behaviour {
public:
    Ref<Spin> spin;
    TwoStateFace buttonSpin, buttonAutoSpin;
    Seconds timeAutoSpin = 0.3s;

    void start() override;

    void TouchButtonAutoSpin();
    // A spin is done: if the switch is on, the next one follows.
    void DoAutoSpin();
    void CancelAutoSpin();
    // Spins after the delay, if the switch is on by then.
    void DoSpin();
    void SetTextureAutoSpin(bool currentStateAutoSpin) { buttonAutoSpin.show(currentStateAutoSpin); }

private:
    Wait waitingSpin_;
};

}  // namespace vellorin
