// The behaviours that set up the video-advert service and play its placements. The lobby holds all three:
// `InitializeAdsScript` plays the videos, `RewaredVideoAds` tells the debug panel the service's status, and
// `VideoAdsManager` only starts the service.
#pragma once

#include <string>

#include "platform/adverts.h"
#include "platform/graphics.h"

namespace vellorin {

// Initialises the service, listens to it and plays the rewarded placement.
class RewardedVideoPlayer : public VideoAdsListener {
public:
    using Outcome = std::function<void(bool watchedToTheEnd)>;

    std::string gameId;
    bool testMode = false;
    std::string myPlacementId{placement::rewarded};
    Ref<Label> textVideoReward;  // shows the service's status; may be empty
    bool loadedAds = false;      // the rewarded placement has been reported ready

    // Tells `outcome` once how it went, at once if no video is ready. Dropped if `asker` is gone by then.
    void ShowRewardedVideo(Tracked& asker, Outcome outcome);

    void OnVideoAdsReady(std::string_view placementId) override;
    void OnVideoAdsDidError(std::string_view message) override;
    void OnVideoAdsDidStart(std::string_view placementId) override;
    void OnVideoAdsDidFinish(std::string_view placementId, ShowResult result) override;

    void onDestroy() override;

protected:
    void listenAndInitialize();

private:
    void showStatus(std::string status);

    Ref<Tracked> asker_;
    Outcome outcome_;
};

class InitializeAdsScript : public RewardedVideoPlayer {
public:
    std::string myPlacementId2{placement::interstitial};

    void InitAds() { listenAndInitialize(); }
    void ShowInterstitialAd();

    // These three use the interstitial-advert service.
    void InterstitialInit();
    void RequestInterstitial(std::string_view adUnitId);
    void InterstitialShow();

    void start() override { InitAds(); }

private:
    std::unique_ptr<InterstitialAd> interstitial;
};

class RewaredVideoAds : public RewardedVideoPlayer {
public:
    static inline Ref<RewaredVideoAds> instance;

    void InitRewaredVideo() { listenAndInitialize(); }
    // Initialises without listening.
    void InitAds();
    void ShowInterstitialAd();

    void start() override;
};

class VideoAdsManager : public Behaviour {
public:
    static inline Ref<VideoAdsManager> instance;

    std::string gameId;
    bool testMode = false;

    void ShowInterstitialAd();

    void start() override;
};

}  // namespace vellorin
