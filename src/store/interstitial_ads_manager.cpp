/*
 * Picks an advert unit by tier, loads an advert of it and shows it after a short delay. A new
 * request replaces the advert held before, so LoadAd makes one only when none is loaded.
 */
#include "store/interstitial_ads_manager.h"

#include <sstream>

#include "profile/user_data.h"

namespace vellorin {

std::string adUnitOf(AdTier tier, std::string_view tierUnits) {
    if (tier == AdTier::Chipper) return std::string(build::advertUnitId);
    // Indexed by tier. Expensive7, at index 10, has place 9, so the loop reads ten words and
    // returns the tenth. Chipper has no entry, so it must return before this lookup.
    constexpr std::array placeInList{0, 1, 2, 3, 4, 5, 6, 7, 8, 7, 9, 7, 10, 11};
    std::istringstream units{std::string(tierUnits)};
    std::string unit;
    for (int place = 0; place <= placeInList[static_cast<std::size_t>(tier)]; ++place) {
        // A list too short for the tier gives an empty unit.
        if (!(units >> unit)) return {};
    }
    return unit;
}

std::unique_ptr<InterstitialAd> loadInterstitial(std::string_view adUnitId) {
    logLine("Requesting an interstitial");
    auto advert = engine().host().services.interstitials.create(adUnitId);
    advert->load();
    return advert;
}

void InterstitialAdsManager::StartInterstitialAds() {
    instance = this;
    engine().host().services.interstitials.initialize(build::advertAppId);
    RequestInterstitial(build::advertUnitId);
    interstitial->closed.subscribe(*interstitial, &InterstitialAd::destroy);
    interstitial->failedToLoad.subscribe(*interstitial, &InterstitialAd::destroy);
    logLine("Interstitial adverts started");
}

void InterstitialAdsManager::LoadAd(AdTier tier) {
    if (!isLoaded()) RequestInterstitial(adUnitOf(tier));
}

void InterstitialAdsManager::ShowAds() {
    if (profile().VIPPasaporte() || profile().VipPassportFree10Minutes()) return;
    logLine("Showing an interstitial");
    after(0.3s, [this] {
        // Tested after the delay, because the advert may have changed since the call.
        if (isLoaded()) interstitial->show();
    });
}

}  // namespace vellorin
