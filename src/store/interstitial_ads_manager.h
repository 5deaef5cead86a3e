// Sets up the interstitial-advert service and keeps one advert loaded. No flow of the game shows it at present.
#pragma once

#include <string>

#include "build_settings.h"
#include "platform/adverts.h"

namespace vellorin {

// From the dearest advert to the cheapest.
// clang-format off
enum class AdTier {
    Expensive50, Expensive45, Expensive40, Expensive35, Expensive30, Expensive25, Expensive20, Expensive15,
    Expensive13, Expensive10, Expensive7, Expensive5, Expensive4, Expensive3, Chipper,
};
// clang-format on

// `tierUnits` names, between blanks, the units of the tiers 50 to 3 without 10 and 5, which share that of 15.
std::string adUnitOf(AdTier tier, std::string_view tierUnits = build::advertTierUnits);

// A new advert of this unit, which has begun to load.
std::unique_ptr<InterstitialAd> loadInterstitial(std::string_view adUnitId);

class InterstitialAdsManager : public Behaviour {
public:
    static inline Ref<InterstitialAdsManager> instance;

    void StartInterstitialAds();
    void RequestInterstitial(std::string_view adUnitId) { interstitial = loadInterstitial(adUnitId); }
    // Requests an advert of this tier unless one is loaded.
    void LoadAd(AdTier tier);
    // Never to a VIP.
    void ShowAds();

    void start() override { StartInterstitialAds(); }

private:
    bool isLoaded() const { return interstitial && interstitial->isLoaded(); }

    std::unique_ptr<InterstitialAd> interstitial;
};

}  // namespace vellorin
