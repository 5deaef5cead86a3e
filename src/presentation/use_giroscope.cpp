/*
 * Adds the current tilt to the recorded start each frame, so shifts never accumulate.
 */
#include "presentation/use_giroscope.h"

#include "platform/engine.h"

namespace vellorin {

void UseGiroscope::update() {
    const Quaternion attitude = device().attitude();
    moveThis->setWorldPosition(originalPosition + Vec3(attitude.x, attitude.y) * worldUnit);
}

}  // namespace vellorin
