// Two probes to put on an object while building a scene. They write to the log and change nothing on screen.
#pragma once

#include "platform/engine.h"
#include "platform/graphics.h"

namespace vellorin {

// Logs each character of its object's label.
class PutPointsModule : public Behaviour {
public:
    void start() override;
};

// Logs each press on its object.
class MouseDragParticle : public Touchable {
public:
    void onPress() override { logLine("funciona"); }
};

}  // namespace vellorin
