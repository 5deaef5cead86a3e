// A button that plays the rewarded video and then gives the reward that the scene wired to it.
#pragma once

#include "store/video_ads.h"

namespace vellorin {

class AdsModule : public Behaviour {
public:
    Ref<Object> buttonShowVid;
    Ref<InitializeAdsScript> ad;
    EventList payVidEvent;

    // Only a video watched to its end is rewarded. After any other the button comes back.
    void ShowVid();

    void onEnable() override;
};

// Shows a video button a moment after it is enabled.
class BotonPlayVideo : public Behaviour {
public:
    Seconds timeToActive = 1s;
    Ref<Object> theButton;

    void onEnable() override;
};

}  // namespace vellorin
