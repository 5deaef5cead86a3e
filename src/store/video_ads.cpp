/*
 * Starts the video-advert service and shows its placements once they are ready. A rewarded request
 * is kept as one pending callback from the moment its video is shown until the service reports
 * that placement finished. Interstitials shown through the same service have no callback, and a
 * separate service loads the one that InitializeAdsScript holds itself.
 */
#include "store/video_ads.h"

#include <utility>

#include "build_settings.h"
#include "platform/engine.h"
#include "store/interstitial_ads_manager.h"

namespace vellorin {
namespace {

constexpr std::string_view videoNotReady = "Rewarded video is not ready at the moment! Please try again later!";
constexpr std::string_view interstitialNotReady = "Interstitial ad not ready at the moment! Please try again later!";

VideoAdsService& videoAds() {
    return engine().host().services.videoAds;
}

// True means only that the show was requested, not that anything was watched.
bool showIfReady(std::string_view placementId, std::string_view complaint) {
    if (!videoAds().isReady(placementId)) {
        logLine(complaint);
        return false;
    }
    videoAds().show(placementId);
    return true;
}

}  // namespace

// Listening comes first, so that no report made during initialisation is missed.
void RewardedVideoPlayer::listenAndInitialize() {
    videoAds().addListener(*this);
    videoAds().initialize(gameId, testMode);
}

void RewardedVideoPlayer::onDestroy() {
    videoAds().removeListener(*this);
}

void RewardedVideoPlayer::ShowRewardedVideo(Tracked& asker, Outcome outcome) {
    // A pending outcome refuses a second request before the service is even asked, so the first
    // asker's callback is never overwritten.
    if (outcome_ || !showIfReady(myPlacementId, videoNotReady)) return outcome(false);
    asker_ = asker;
    outcome_ = std::move(outcome);
}

void RewardedVideoPlayer::OnVideoAdsReady(std::string_view placementId) {
    if (placementId != myPlacementId) return;
    // Nothing here sets this back to false; showing a video relies on isReady() instead.
    loadedAds = true;
    showStatus("Ads Status: OnReady!");
}

void RewardedVideoPlayer::OnVideoAdsDidError(std::string_view /*message*/) {
    showStatus("Ads Status: error!");
}

void RewardedVideoPlayer::OnVideoAdsDidStart(std::string_view /*placementId*/) {
    showStatus("Ads Status: dont start!");
}

void RewardedVideoPlayer::OnVideoAdsDidFinish(std::string_view placementId, ShowResult result) {
    if (placementId != myPlacementId) return;
    // Emptied before the call, so that the callback may itself ask for another video without being
    // refused as a second request.
    const Outcome outcome = std::exchange(outcome_, nullptr);
    // Any result other than Finished counts as not watched to the end.
    if (outcome && asker_) outcome(result == ShowResult::Finished);
}

void RewardedVideoPlayer::showStatus(std::string status) {
    if (textVideoReward) textVideoReward->text = std::move(status);
}

void InitializeAdsScript::ShowInterstitialAd() {
    showIfReady(myPlacementId2, videoNotReady);
}

void InitializeAdsScript::InterstitialInit() {
    engine().host().services.interstitials.initialize(build::advertAppId);
    RequestInterstitial(build::advertUnitId);
}

// Assigning destroys the advert held before, so at most one is kept.
void InitializeAdsScript::RequestInterstitial(std::string_view adUnitId) {
    interstitial = loadInterstitial(adUnitId);
}

// Does nothing until RequestInterstitial() has stored an advert.
void InitializeAdsScript::InterstitialShow() {
    if (interstitial) interstitial->show();
}

void RewaredVideoAds::start() {
    instance = this;
    InitRewaredVideo();
}

void RewaredVideoAds::InitAds() {
    videoAds().initialize(gameId, testMode);
}

void RewaredVideoAds::ShowInterstitialAd() {
    showIfReady(placement::interstitial, interstitialNotReady);
}

// Registers no listener, so this behaviour hears nothing of how its adverts go.
void VideoAdsManager::start() {
    instance = this;
    videoAds().initialize(gameId, testMode);
}

void VideoAdsManager::ShowInterstitialAd() {
    showIfReady(placement::interstitial, interstitialNotReady);
}

}  // namespace vellorin
