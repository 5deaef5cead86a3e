// Schedules the one local notification that invites the player back. The lobby asks for it once in a run.
#pragma once

#include "platform/behaviour.h"

namespace vellorin {

class NotificationScheduler : public Behaviour {
public:
    void ScheduleCustom();
};

}  // namespace vellorin
