// The device's local notifications.
#pragma once

#include <string>

#include "platform/geometry.h"

namespace vellorin {

enum class NotificationIcon { bell, clock, event, heart, message, star };

struct Notification {
    int id = 0;
    Seconds delay{};
    std::string title, message;
    std::string ticker;  // the short text for the status bar
    bool sound = false, vibrate = false, light = false;
    NotificationIcon smallIcon = NotificationIcon::bell;
    Color smallIconColor;
    std::string largeIcon;  // the name of one of the application's resources
};

class NotificationService {
public:
    virtual ~NotificationService() = default;
    virtual void schedule(const Notification& notification) = 0;
};

}  // namespace vellorin
