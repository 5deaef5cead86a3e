/*
 * Hides the button while a rewarded video runs and raises the reward event only for a full view;
 * otherwise the button returns after half a second.
 */
#include "store/ads_module.h"

namespace vellorin {

void AdsModule::onEnable() {
    if (ad->loadedAds) buttonShowVid->show();
}

void AdsModule::ShowVid() {
    buttonShowVid->hide();
    ad->ShowRewardedVideo(*this, [this](bool watchedToTheEnd) {
        if (watchedToTheEnd) return payVidEvent.raise();
        after(0.5s, [this] { buttonShowVid->show(); });
    });
}

void BotonPlayVideo::onEnable() {
    after(timeToActive, [this] { theButton->show(); });
}

}  // namespace vellorin
