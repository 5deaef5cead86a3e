/*
 * Checks a countdown that measures by the phone's clock from a start stored under its name plus
 * "_Time", so that time also passes while the game is closed. Each test starts a watch, moves the
 * clock, lets frames run and reads the two labels. restart() followed by startWatch() stands for
 * closing and reopening the game.
 */
#include "profile/watch.h"

#include "support/engine_test.h"

namespace vellorin {
namespace {

class WatchTest : public EngineTest {
protected:
    Watch& startWatch(std::string_view name = "AdsStore", bool freeTrial = false) {
        watch = spawn<Watch>([](Watch& built) {
            built.hours = built.object().addChild().add<Label>();
            built.minutes = built.object().addChild().add<Label>();
        });
        step();
        watch->freeVipPassport = freeTrial;
        watch->StartWatch(name);
        // Subscribed after StartWatch, so a finish announced inside that call would not be
        // counted.
        watch->TimeHasFinished.subscribe(*watch, [this] { ++finished; });
        return *watch;
    }

    std::string shownAfter(std::chrono::milliseconds jump) {
        phone.moveClock(jump);
        // Runs a little over a second so that the labels are refreshed. That second counts as
        // well, which is why a fresh period of 8 hours shows 7 hs 59 min.
        run(1.1s);
        return watch->hours->text + " " + watch->minutes->text;
    }

    Ref<Watch> watch;
    // Adds up over all the watches of one test, as startWatch does not set it back.
    int finished = 0;
};

TEST_F(WatchTest, RunsOnWhileTheGameIsClosedAndFinishesOnce) {
    startWatch();
    EXPECT_EQ(prefs().getString("AdsStore_Time"), "2030-01-01T12:00:00");
    EXPECT_EQ(shownAfter(0s), "7 hs 59 min");

    restart();
    phone.moveClock(5h + 30min);
    startWatch();
    EXPECT_EQ(shownAfter(0s), "2 hs 29 min");

    restart();
    phone.moveClock(100h);
    startWatch();
    EXPECT_EQ(shownAfter(0s), "-- --");
    run(3s);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(prefs().getString("AdsStore_Time"), "no existe la key");

    watch->StartWatch("AdsStore");
    EXPECT_EQ(shownAfter(0s), "7 hs 59 min");
}

TEST_F(WatchTest, NeverWaitsMoreThanAPeriodWhenTheClockJumpsEitherWay) {
    startWatch();
    EXPECT_EQ(shownAfter(-(17h + 11min)), "8 hs 0 min") << "set back, it begins the period anew";
    restart();
    startWatch();
    EXPECT_EQ(shownAfter(7h + 59min), "0 hs 0 min");
    // Within the last minute the watch already allows the advance, though its finish has not been
    // announced yet.
    EXPECT_TRUE(watch->CheckIfCanAdvance());
    EXPECT_EQ(finished, 0);
    shownAfter(1min);
    EXPECT_EQ(finished, 1);

    startWatch();
    // Leaves the stored start three hours ahead of the clock. Waiting for it would take 8 + 3 = 11
    // hours.
    phone.moveClock(-3h);
    restart();
    startWatch();
    EXPECT_EQ(prefs().getString("AdsStore_Time"), formatTime(phone.now())) << "a start still to come is not waited for";
    EXPECT_EQ(shownAfter(0s), "7 hs 59 min");
}

TEST_F(WatchTest, ShowsNoDays) {
    startWatch();
    watch->howManyHours = 26;
    watch->StartWatch("AdsStore");
    // 26 hours less 50 minutes and a second leave 25 hs 9 min, shown without the full day as 1 hs
    // 9 min.
    EXPECT_EQ(shownAfter(50min), "1 hs 9 min");
}

TEST_F(WatchTest, AnUnreadableStartBeginsThePeriodAnew) {
    for (const char* rubbish : {"", "yesterday", "2030-13-45T99:00:00"}) {
        prefs().setString("AdsStore_Time", rubbish);
        startWatch();
        EXPECT_EQ(prefs().getString("AdsStore_Time"), formatTime(phone.now()));
        EXPECT_EQ(shownAfter(0s), "7 hs 59 min");
    }
}

TEST_F(WatchTest, AFreeTrialLastsOneHour) {
    startWatch("VipPasaportWatch", true);
    EXPECT_EQ(shownAfter(0s), "0 hs 59 min");
}

TEST_F(WatchTest, ShorteningTheDailyWaitEndsItNowAndAfterARestart) {
    startWatch("DiaryBonusWatch").SubstractTime12Hours();
    EXPECT_FALSE(watch->CheckIfCanAdvance());
    step();
    restart();
    startWatch("DiaryBonusWatch");
    shownAfter(0s);
    // The count spans both watches, so 1 also means that the end was not announced twice.
    EXPECT_EQ(finished, 1);
}

}  // namespace
}  // namespace vellorin
