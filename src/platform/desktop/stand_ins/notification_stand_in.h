// Stands in for the phone's notifications: when one is due, a slim banner slides in for a moment at the top of the
// window. It takes no touch.
#pragma once

#include <vector>

#include "platform/notifications.h"

namespace vellorin {

class NotificationStandIn : public NotificationService {
public:
    std::vector<Notification> scheduled;  // in order, until someone takes them

    void schedule(const Notification& notification) override;
};

}  // namespace vellorin
