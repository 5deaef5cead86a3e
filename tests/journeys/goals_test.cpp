/*
 * Drives the lobby's panels of daily goals and of machine goals from statuses that each test puts
 * in the store before launch. A daily goal goes from "forPay" to "desactivate" when it is
 * collected, and back to "informative" once the wait is over. The tests move the clock or restart
 * the game to pass that wait, then compare the stored values with what the screen shows.
 */
#include "support/journey.h"

namespace vellorin {
namespace {

class Goals : public Journey {
protected:
    void open(std::string_view button, PreferenceMap stored) {
        // insert leaves keys that are already there alone, so a test's own values win over these
        // defaults. Money and diamonds start at 0, which makes the final totals equal to what the
        // goals paid.
        stored.insert({{"CurrentSession", 6}, {"Kit", 1}, {"money", 0}, {"diamond", 0}});
        launch({.prefs = stored});
        tapWhenReady(button);
        wait(1s);
    }

    static PreferenceMap daily(int goals, const std::string& status) {
        PreferenceMap stored;
        // The keys count from 0, so six goals fill diaryGoal0 to diaryGoal5 and leave the seventh
        // unset.
        for (int goal = 0; goal < goals; ++goal) stored["diaryGoal" + std::to_string(goal)] = status;
        return stored;
    }

    void expectAllDailyGoalsOpen() {
        for (const auto& [key, status] : daily(7, "informative")) {
            EXPECT_EQ(storedText(key), "informative") << key;
            // The log is checked as well, because the stored value does not tell whether it was
            // written in this run.
            EXPECT_THAT(recorded().log, testing::Contains("save _>" + key + "informative"));
        }
        EXPECT_TRUE(hasText("Raise the level a slot")) << screen();
        EXPECT_TRUE(hasText("Complete all dialy goals"));
        EXPECT_FALSE(hasText(" hs"));
        EXPECT_FALSE(hasControl("B_Pay"));
        EXPECT_FALSE(hasControl("Advance12Hours"));
    }
};

TEST_F(Goals, AllDailyGoalsPayOnceUnderHastyTouchesAndComeBackByTheClock) {
    // Six goals are ready to be paid, and the seventh has to be earned by collecting them.
    open("OpenDailyGoals", daily(6, "forPay"));
    const Vec2 firstColumn = *game().pointOf("B_Pay");
    waitUntil([&] {
        // The point was read once and is touched at every poll, ready or not. The exact totals
        // below show that no extra touch paid.
        game().touch(firstColumn);
        return hasText("New goals in");
    });
    EXPECT_EQ(storedInt("money"), 2750);
    EXPECT_EQ(storedInt("diamond"), 152);
    EXPECT_TRUE(hasText("2750"));

    restart(7h);
    tapWhenReady("OpenDailyGoals");
    // Without the VIP passport the tap is refused: a sound plays and the statuses stay as they
    // were.
    tapWhenReady("Advance12Hours");
    wait(3s);
    EXPECT_THAT(recorded().sounds, testing::Contains(testing::HasSubstr("itCanNot")));
    EXPECT_EQ(storedText("diaryGoal0"), "desactivate");

    // Seven hours passed over the restart, so this one completes eight.
    moveClock(1h);
    wait(2s);
    expectAllDailyGoalsOpen();
}

TEST_F(Goals, AVipSkipsTheWaitInThePanelAndInTheLobby) {
    PreferenceMap stored = daily(7, "desactivate");
    stored.insert({{"VipPassport", 1}, {"VIPPasaporteTimeSaved", 3}});
    open("OpenDailyGoals", stored);
    tapWhenReady("Advance12Hours");
    wait(2s);
    EXPECT_FALSE(hasText("7 hs")) << screen();
    EXPECT_EQ(storedText("diaryGoal6"), "informative");
    EXPECT_TRUE(hasText("Complete all dialy goals"));
}

TEST_F(Goals, DailyGoalsThatCameBackBehindTheClosedPanelAreShown) {
    open("OpenDailyGoals", daily(7, "desactivate"));
    back();
    // The time passes while the panel is closed, so reopening it has to show the new statuses.
    moveClock(9h);
    wait(2s);
    tap("OpenDailyGoals");
    wait(2s);
    expectAllDailyGoalsOpen();
}

TEST_F(Goals, ReopeningAfterACollectionStillShowsTheLastDailyGoal) {
    open("OpenDailyGoals", {{"diaryGoal3", "forPay"}, {"GoalFiveSpinChestCheck", 3}});
    tap("B_Pay");
    tapWhenReady("CloseDailyGoals");
    tap("OpenDailyGoals");
    wait(1s);
    EXPECT_EQ(storedInt("money"), 1000);
    EXPECT_FALSE(hasText("Buy new lines"));
    EXPECT_TRUE(hasText("Complete 10/3 Spin Chest"));
    EXPECT_TRUE(hasText("Complete all dialy goals"));
    EXPECT_EQ(storedText("DiaryBonusWatch_Time"), "");
}

TEST_F(Goals, AMachinesFiveGoalsEarnTheSixthAndEachPaysOnce) {
    PreferenceMap stored;
    // Goal 4 is left out. It becomes payable through the other five, which is why six taps collect
    // below.
    for (const char* id : {"0", "1", "2", "3", "5"}) stored[std::string("Spage1slotGoal") + id] = "forPay";
    open("OpenMachineGoals", stored);
    EXPECT_FALSE(hasControl("B_CollectPay"));
    EXPECT_FALSE(hasControl("B_GoLeft"));

    tap("B_GoRight");
    for (int goal = 0; goal < 6; ++goal) tap("B_CollectPay");
    EXPECT_EQ(storedInt("diamond"), 3000);
    EXPECT_EQ(storedText("Spage1slotGoal4"), "desactive");

    // Leaving the page and coming back draws it anew, and the paid goals must not be offered
    // again.
    tap("B_GoRight");
    tap("B_GoLeft");
    EXPECT_FALSE(hasControl("B_CollectPay"));
    back();
    EXPECT_TRUE(hasControl("OpenMachineGoals"));
}

}  // namespace
}  // namespace vellorin
