/*
 * Answers advert requests with house adverts, and passes results through engine().post instead of
 * calling back from inside the request. A still must be loaded before each showing and raises its
 * own events. Videos need no load call: after initialize, listeners are told which placements are
 * ready, then of the start and the end of each video, and then of the state again. The service's
 * up flag and the advert being shown decide whether another video may start.
 */
#include "platform/desktop/stand_ins/advert_stand_ins.h"

#include <string>
#include <utility>

#include "platform/desktop/stand_ins/house_advert.h"
#include "platform/engine.h"

namespace vellorin {
namespace {

class StillAdvert : public InterstitialAd {
public:
    explicit StillAdvert(const InterstitialStandIn& service) : service_(service) {}

    void load() override {
        engine().post(*this, [this] {
            // An advert destroyed between load() and this callback raises neither loaded nor
            // failedToLoad.
            if (destroyed_) return;
            loaded_ = service_.canLoad();
            (loaded_ ? loaded : failedToLoad).raise();
        });
    }

    bool isLoaded() const override { return loaded_; }

    void show() override {
        // Showing uses up the load, so a second show() does nothing until load() has succeeded
        // again.
        if (!std::exchange(loaded_, false)) return;
        engine().post(*this, [this] { opened.raise(); });
        showHouseAdvert(AdvertKind::still, [advert = Ref<StillAdvert>(this)](bool) {
            if (advert) engine().post(*advert, [advert] { advert->closed.raise(); });
        });
    }

    void destroy() override {
        loaded_ = false;
        destroyed_ = true;
    }

private:
    const InterstitialStandIn& service_;
    bool loaded_ = false, destroyed_ = false;
};

}  // namespace

void VideoAdsStandIn::setUp(bool up) {
    // Setting the same value again is silent, and a change before initialize() is first reported
    // by initialize() itself.
    if (std::exchange(up_, up) != up && initialized_) reportState();
}

void VideoAdsStandIn::removeListener(VideoAdsListener& listener) {
    std::erase(listeners_, Ref<VideoAdsListener>(listener));
}

void VideoAdsStandIn::initialize(std::string_view /*gameId*/, bool /*testMode*/) {
    initialized_ = true;
    reportState();
}

bool VideoAdsStandIn::isReady(std::string_view placementId) const {
    const bool known = placementId == placement::rewarded || placementId == placement::interstitial;
    return known && initialized_ && up_ && !playing_;
}

void VideoAdsStandIn::show(std::string_view placementId) {
    const auto finish = [this, id = std::string(placementId)](ShowResult result) {
        tellListeners([id, result](VideoAdsListener& listener) { listener.OnVideoAdsDidFinish(id, result); });
    };
    // A refused video gets a finish without a start before it.
    if (!isReady(placementId)) return finish(ShowResult::Failed);
    tellListeners([id = std::string(placementId)](VideoAdsListener& listener) { listener.OnVideoAdsDidStart(id); });
    playing_ = showHouseAdvert(AdvertKind::video, [this, finish](bool watched) {
        // Going down does not cut a video short. The flag is read at the end, so even a video
        // watched to its last second then counts as Failed.
        finish(!up_ ? ShowResult::Failed : watched ? ShowResult::Finished : ShowResult::Skipped);
        reportState();
    });
}

void VideoAdsStandIn::reportState() {
    tellListeners([this](VideoAdsListener& listener) {
        if (!up_) return listener.OnVideoAdsDidError("The advert service is down");
        listener.OnVideoAdsReady(placement::interstitial);
        listener.OnVideoAdsReady(placement::rewarded);
    });
}

void VideoAdsStandIn::tellListeners(std::function<void(VideoAdsListener&)> news) {
    engine().post(*this, [this, news = std::move(news)] {
        // The loop runs over a copy, so a listener may add or remove listeners while it is being
        // told.
        for (const auto& listener : std::vector(listeners_)) {
            if (listener) news(*listener);
        }
    });
}

std::unique_ptr<InterstitialAd> InterstitialStandIn::create(std::string_view /*adUnitId*/) {
    return std::make_unique<StillAdvert>(*this);
}

}  // namespace vellorin
