/*
 * Builds the invitation in English and in Spanish and hands the one for the player's language to
 * the notification service; every language but Spanish gets the English text.
 */
#include "store/notification_scheduler.h"

#include <limits>

#include "platform/notifications.h"
#include "profile/user_data.h"

namespace vellorin {
namespace {

Notification invitation(std::string message) {
    // The id is drawn anew for each notification built, so both texts get their own on every call,
    // although only one of them is scheduled.
    return {.id = randomRange(0, std::numeric_limits<int>::max()),
            .delay = 5s,
            .title = "Vellorin",
            .message = std::move(message),
            .ticker = "Ticker",
            .sound = true,
            .vibrate = true,
            .light = true,
            .smallIcon = NotificationIcon::heart,
            .smallIconColor = {0, 0.5f, 0, 1},
            .largeIcon = "app_icon"};
}

}  // namespace

void NotificationScheduler::ScheduleCustom() {
    const Notification english = invitation("Your players are waiting for you, collect them all !");
    const Notification spanish = invitation("¡Tus jugadores te esperan, collecionalos a todos!");
    engine().host().services.notifications.schedule(profile().currentLenguage == Idioms::Spanish ? spanish : english);
}

}  // namespace vellorin
