// What takes the place of the phone's services on a desktop. They draw in the engine's services layer, so one set
// serves one engine and has to outlive it.
#pragma once

#include "platform/desktop/stand_ins/advert_stand_ins.h"
#include "platform/desktop/stand_ins/notification_stand_in.h"
#include "platform/desktop/stand_ins/purchasing_stand_in.h"
#include "platform/host.h"

namespace vellorin {

struct StandIns {
    PurchasingStandIn purchasing;
    VideoAdsStandIn videoAds;
    InterstitialStandIn interstitials;
    NotificationStandIn notifications;

    Services services() { return {purchasing, videoAds, interstitials, notifications}; }

    void setAdvertsUp(bool up) {
        videoAds.setUp(up);
        interstitials.up = up;
    }
};

}  // namespace vellorin
