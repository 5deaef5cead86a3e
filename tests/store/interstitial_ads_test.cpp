#include "profile/user_data.h"
#include "store/interstitial_ads_manager.h"
#include "support/profile_test.h"

namespace vellorin {
namespace {

class Interstitials : public ProfileTest {
protected:
    // Answers whether the advert was up 0.4 s after the request. The back key follows in either
    // case, so that an advert left open cannot be counted by the next call.
    bool showsAdvert(InterstitialAdsManager& manager) {
        manager.ShowAds();
        run(0.4s);
        const bool shown = engine().find("House advert") != nullptr;
        pressKey(backKey);
        step();
        return shown;
    }
};

TEST_F(Interstitials, ALoadedAdvertIsShownOnceAndNeverToAVip) {
    auto& manager = spawn<InterstitialAdsManager>();
    step(2);
    for (const StoredFlag& vip : {keys::vipPassport, keys::vipFreeTrial}) {
        vip.set(true);
        EXPECT_FALSE(showsAdvert(manager));
        vip.set(false);
    }
    // The refusals to a VIP must not use up the loaded advert: it is still there for this show,
    // and gone for the next.
    EXPECT_TRUE(showsAdvert(manager));
    EXPECT_FALSE(showsAdvert(manager));

    standIns->setAdvertsUp(false);
    manager.LoadAd(AdTier::Expensive50);
    EXPECT_FALSE(showsAdvert(manager));
    standIns->setAdvertsUp(true);
    manager.LoadAd(AdTier::Chipper);
    EXPECT_TRUE(showsAdvert(manager));
}

TEST(AdTiers, ThreeTiersShareOneUnit) {
    constexpr std::string_view units = "u50 u45 u40 u35 u30 u25 u20 u15 u13 u7 u4 u3";
    std::string found;
    for (int tier = 0; tier <= static_cast<int>(AdTier::Expensive3); ++tier) {
        found += adUnitOf(static_cast<AdTier>(tier), units) + " ";
    }
    // Fourteen tiers draw on twelve units, as u15 serves the eighth, tenth and twelfth.
    EXPECT_EQ(found, "u50 u45 u40 u35 u30 u25 u20 u15 u13 u15 u7 u15 u4 u3 ");
    EXPECT_EQ(adUnitOf(AdTier::Expensive3, "u50"), "");
}

}  // namespace
}  // namespace vellorin
