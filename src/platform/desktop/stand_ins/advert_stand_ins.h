// Stand in for the two advertising services with house adverts. Nothing is fetched and nothing is reported to anyone.
#pragma once

#include <vector>

#include "platform/adverts.h"

namespace vellorin {

class VideoAdsStandIn : public VideoAdsService, private Tracked {
public:
    // While it is down no placement is ready, and a video that was playing fails.
    void setUp(bool up);

    void addListener(VideoAdsListener& listener) override { listeners_.emplace_back(listener); }
    void removeListener(VideoAdsListener& listener) override;
    void initialize(std::string_view gameId, bool testMode) override;
    bool isReady(std::string_view placementId) const override;
    void show(std::string_view placementId) override;

private:
    void reportState();
    void tellListeners(std::function<void(VideoAdsListener&)> news);

    std::vector<Ref<VideoAdsListener>> listeners_;
    Ref<Object> playing_;
    bool up_ = true;
    bool initialized_ = false;
};

class InterstitialStandIn : public InterstitialService {
public:
    bool up = true;  // while it is down, loading fails

    void initialize(std::string_view /*appId*/) override { initialized_ = true; }
    std::unique_ptr<InterstitialAd> create(std::string_view adUnitId) override;

    bool canLoad() const { return up && initialized_; }

private:
    bool initialized_ = false;
};

}  // namespace vellorin
