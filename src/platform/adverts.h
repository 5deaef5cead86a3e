// The two advertising services: one plays videos in named placements, the other shows still interstitials. Both answer
// on a later frame.
#pragma once

#include <memory>
#include <string_view>

#include "platform/behaviour.h"

namespace vellorin {

namespace placement {
inline constexpr std::string_view rewarded = "rewardedVideo";
inline constexpr std::string_view interstitial = "video";  // also the service's default
}  // namespace placement

enum class ShowResult { Failed, Skipped, Finished };

class VideoAdsListener : public Behaviour {
public:
    virtual void OnVideoAdsReady(std::string_view placementId) = 0;
    virtual void OnVideoAdsDidError(std::string_view message) = 0;
    virtual void OnVideoAdsDidStart(std::string_view placementId) = 0;
    // Follows every `show`, once.
    virtual void OnVideoAdsDidFinish(std::string_view placementId, ShowResult result) = 0;
};

class VideoAdsService {
public:
    virtual ~VideoAdsService() = default;
    virtual void addListener(VideoAdsListener& listener) = 0;
    virtual void removeListener(VideoAdsListener& listener) = 0;
    virtual void initialize(std::string_view gameId, bool testMode) = 0;
    virtual bool isReady(std::string_view placementId) const = 0;
    virtual void show(std::string_view placementId) = 0;
};

// One advert, which is loaded and then shown once.
class InterstitialAd : public Tracked {
public:
    Event<> opened, closed, failedToLoad, loaded;

    virtual void load() = 0;
    virtual bool isLoaded() const = 0;
    virtual void show() = 0;
    // Gives up what was loaded; it cannot be shown afterwards.
    virtual void destroy() = 0;
};

class InterstitialService {
public:
    virtual ~InterstitialService() = default;
    virtual void initialize(std::string_view appId) = 0;
    virtual std::unique_ptr<InterstitialAd> create(std::string_view adUnitId) = 0;
};

}  // namespace vellorin
