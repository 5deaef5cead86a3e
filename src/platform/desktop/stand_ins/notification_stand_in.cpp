/*
 * Shows a scheduled notification as a banner once its delay has passed. Scheduling records it and
 * adds a holder to the services layer, whose behaviour does the waiting; the banner is built under
 * that holder when due, and the end of its animation removes both.
 */
#include "platform/desktop/stand_ins/notification_stand_in.h"

#include "platform/animator.h"
#include "platform/desktop/stand_ins/sheet.h"
#include "platform/engine.h"

namespace vellorin {
namespace {

constexpr Seconds slide = 0.35s, stay = 4s;
// The banner is 36 high, so it spans 364 to 400 when hidden and 323 to 359 when shown.
constexpr float hiddenY = 382, shownY = 341;

Picture pictureOf(NotificationIcon icon) {
    switch (icon) {
        case NotificationIcon::heart:
            return "icons/heart";
        case NotificationIcon::star:
            return "icons/star";
        case NotificationIcon::clock:
        case NotificationIcon::event:
            return "icons/clock";
        default:
            return "icons/info";
    }
}

void buildBanner(Object& root, const Notification& notification) {
    using namespace sheet;
    Object& banner = plate(root, paper, {{0, hiddenY}, {600, 36}});
    picture(banner, "app/icon", {{-278, 0}, {28, 28}});
    write(banner, notification.title, {19, ink, Font::heavy}, {{-214, 0}, {84, 26}});
    write(banner, notification.message, {19, faint}, {{50, 0}, {432, 26}});
    picture(banner, pictureOf(notification.smallIcon), {{280, 0}, {22, 22}});

    const Seconds length = slide + stay + slide;
    banner.add<Animator>(length)
        .track(banner.position.y, {{0s, hiddenY}, {slide, shownY}, {slide + stay, shownY}, {length, hiddenY}})
        .at(length)
        .subscribe(*root.parent(), &Object::destroy);
}

}  // namespace

void NotificationStandIn::schedule(const Notification& notification) {
    scheduled.push_back(notification);
    Object& holder = engine().services().addChild("Notification");
    holder.add<Behaviour>().after(notification.delay, [&holder, notification] {
        // Others may have joined the layer during the delay, so the holder takes its place behind
        // them in the order only now.
        holder.setSiblingIndex(holder.parent()->children().size());
        holder.instantiate("Banner", [&](Object& root) { buildBanner(root, notification); });
    });
}

}  // namespace vellorin
