// The lobby's three rewards for watching a video. They are taken in order, are remembered across runs, and all come
// back when the panel's countdown ends.
#pragma once

#include <array>
#include <optional>

#include "profile/user_data.h"
#include "profile/watch.h"
#include "store/video_ads.h"

namespace vellorin {

class LobbyManager;

struct VideoOffer {
    StoredInt taken;  // 1 once it has been taken in this period
    Consumibles currency;
    int amount;
};

inline constexpr std::array<VideoOffer, 3> videoOffers{{
    {{"ButtonAd1"}, Consumibles::money, 5000},
    {{"ButtonAd2"}, Consumibles::money, 10000},
    {{"ButtonAd3"}, Consumibles::diamond, 200},
}};

class RewaredAdOffer : public Behaviour {
public:
    struct OfferView {
        Ref<Image> button;     // shown unless the offer had been taken when the panel started
        Ref<Object> pickup;    // the marker shown in its place
        Ref<Object> selector;  // the highlight of the offer that comes next
        std::array<Ref<Label>, 2> texts;
        EventList paid;
    };

    std::array<OfferView, videoOffers.size()> offers;
    Ref<LobbyManager> lobby;
    Ref<InitializeAdsScript> ad;
    Color desactive, active;

    void StartWatch();
    void CheckSelector();
    void Watch_TimeHasFinished();
    // Plays a video for this offer, counted from 0, if it is the next one.
    void ButtonOnPress(std::size_t offer);

    void start() override;
    void update() override;

private:
    void pay(std::size_t offer);
    void showTaken(std::size_t offer, bool taken);

    Ref<Watch> watch;
};

}  // namespace vellorin
