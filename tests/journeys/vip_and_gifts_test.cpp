/*
 * Plays scripted journeys through the game to check how the VIP passport counts down its days and
 * how the gift batch runs out. Each test seeds the stored preferences, launches the game, then
 * drives its controls and clock and judges by the text on screen or the stored values. The short
 * wait after a clock jump gives the game time to react before anything is checked.
 */
#include "support/journey.h"

namespace vellorin {
namespace {

class VipAndGifts : public Journey {
protected:
    // Insert leaves a key that is already there alone, so a test can override these defaults.
    void start(PreferenceMap stored, std::uint64_t seed = 1) {
        stored.insert({{"CurrentSession", 6}, {"Kit", 1}});
        launch({.prefs = stored, .seed = seed});
        wait(2s);
    }

    void pass(std::chrono::seconds time) {
        moveClock(time);
        wait(3s);
    }
};

TEST_F(VipAndGifts, APassportLosesOneDayAPeriodUntilItEnds) {
    start({{"VipPassport", 1}, {"VIPPasaporteTimeSaved", 3}});
    for (int visit = 0; visit < 2; ++visit) {  // each hides the card and shows it again
        tapWhenReady("OpenCharacters");
        tapWhenReady("CloseCharacters");
    }
    pass(23h);
    EXPECT_TRUE(hasText("3 D"));
    pass(1h);
    EXPECT_TRUE(hasText("2 D")) << screen();

    // A hundred hours away cost one day, not four: 2 D becomes 1 D.
    restart(100h);
    wait(3s);
    EXPECT_TRUE(hasText("1 D"));
    pass(24h);
    EXPECT_EQ(storedInt("VipPassport"), 0);
    EXPECT_FALSE(hasText(" hs")) << screen();
}

TEST_F(VipAndGifts, ATrialEndsAfterAnHour) {
    start({{"VipPassport", 1}, {"vipPassportFree10Minutes", 1}});
    EXPECT_TRUE(hasText("59 min"));
    EXPECT_FALSE(hasText("0 D"));
    pass(1h);
    EXPECT_EQ(storedInt("VipPassport"), 0);
}

TEST_F(VipAndGifts, ATrialCostsThePaidPassportBeneathItNothing) {
    start({{"VipPassport", 1}, {"vipPassportFree10Minutes", 1}, {"VIPPasaporteTimeSaved", 1}});
    pass(1h);
    EXPECT_EQ(storedInt("vipPassportFree10Minutes"), 0);
    EXPECT_TRUE(hasText("1 D"));
    EXPECT_TRUE(hasText("23 hs")) << screen();
    pass(24h);
    EXPECT_EQ(storedInt("VipPassport"), 0);
}

TEST_F(VipAndGifts, TheOtherPairOfGiftsTakesOverWhenTheBatchRunsOut) {
    start({});
    tap("OpenGifts");
    tapWhenReady("SelectGift(1)");
    EXPECT_EQ(storedInt("GiftsForYou"), 2);
    EXPECT_FALSE(hasControl("SelectGift(2)"));

    start({{"CurrentLote", 99}});
    EXPECT_GE(storedInt("CurrentLote"), 3401);
    EXPECT_EQ(storedInt("GiftsForYou"), 3);
    tap("OpenGifts");
    tapWhenReady("SelectGift(3)");
    EXPECT_FALSE(hasControl("SelectGift(0)"));
    EXPECT_EQ(storedInt("Carrie"), 0);
}

TEST_F(VipAndGifts, TheBatchDropsAtOnceOrTicksDownWhileItIsWatched) {
    std::set<bool> waysSeen;
    // Which way the batch drops depends on the seed, so seeds are tried until both ways have been
    // seen, at most 20.
    for (std::uint64_t seed = 1; seed <= 20 && waysSeen.size() < 2; ++seed) {
        start({{"CurrentLote", 4000}}, seed);
        const int atStart = storedInt("CurrentLote");
        // From 4000, a batch that ticks has lost 2 by the end of start, while the other way takes
        // at least 100 at once.
        const bool ticks = atStart == 3998;
        waysSeen.insert(ticks);
        tap("OpenGifts");
        wait(10s);
        const int ticked = atStart - storedInt("CurrentLote");
        if (ticks) {
            EXPECT_TRUE(ticked >= 3 && ticked <= 11) << ticked;
        } else {
            EXPECT_TRUE(atStart > 3400 && atStart <= 3900) << atStart;
            EXPECT_EQ(ticked, 0);
        }
    }
    EXPECT_EQ(waysSeen.size(), 2u);
}

}  // namespace
}  // namespace vellorin
