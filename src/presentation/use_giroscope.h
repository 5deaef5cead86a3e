// Shifts an object from its starting place by the tilt of the device, at most one world unit each way.
#pragma once

#include "platform/behaviour.h"

namespace vellorin {

class UseGiroscope : public Behaviour {
public:
    Ref<Object> moveThis;

    void start() override { originalPosition = moveThis->worldPosition(); }
    void update() override;

private:
    Vec3 originalPosition;
};

}  // namespace vellorin
