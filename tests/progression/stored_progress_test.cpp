/*
 * Checks that goals and challenges keep their progress in the store and move through their states
 * in order. Daily goals and machine goals go from unfinished to payable to paid, while challenges
 * climb level by level and rival by rival. The expected strings and numbers are those of the
 * stored keys, so a change to them would also lose the progress of existing players.
 */
#include <climits>

#include "support/profile_test.h"

namespace vellorin {
namespace {

using StoredProgressTest = ProfileTest;

TEST_F(StoredProgressTest, ADailyGoalIsPaidOnceUntilItIsReset) {
    for (int goal = 0; goal < 6; ++goal) {
        // Checked before each save, so the answer must stay false until all six goals, 0 to 5, are
        // payable.
        EXPECT_FALSE(profile().CheckLastGoal());
        profile().SaveGoal(goal);
    }
    EXPECT_TRUE(profile().CheckLastGoal());
    EXPECT_EQ(prefs().getString("diaryGoal3"), "forPay");
    // Goes one further than the loop above: all seven goals, 0 to 6, must be paid off before the
    // whole set counts as paid.
    for (int goal = 0; goal < 7; ++goal) {
        EXPECT_FALSE(profile().AllGoalsHasBeenPaid());
        profile().DesactiveGoal(goal);
    }
    // Finishing a paid goal again must not make it payable. ResetGoal is what opens it anew.
    profile().SaveGoal(3);
    EXPECT_EQ(prefs().getString("diaryGoal3"), "desactivate");
    EXPECT_TRUE(profile().AllGoalsHasBeenPaid());
    profile().ResetGoal(3);
    EXPECT_EQ(profile().GetStatusGoal(3), StatusDiaryGoal::informative);
}

TEST_F(StoredProgressTest, AMachineGoalNeedsFourOccurrencesAndThenStopsCounting) {
    auto& goals = *profile().slotGoals;
    for (int times = 1; times <= 5; ++times) {
        goals.SaveNewGoalDone(3, 2);
        // The counter runs 1, 2, 3 and is back at 0 on the fourth time, when the goal becomes
        // payable. The fifth changes neither.
        EXPECT_EQ(prefs().getInt("Ipage2slotGoal3"), times < 4 ? times : 0);
        EXPECT_EQ(prefs().getString("Spage2slotGoal3") == "forPay", times >= 4);
    }
    for (const int id : {0, 1, 2, 5}) {
        EXPECT_FALSE(goals.AllGoalsHasBeenPaid(2));
        goals.SaveGoalDesactivate(id, 2);
    }
    EXPECT_EQ(prefs().getString("Spage2slotGoal5"), "desactive");
    EXPECT_TRUE(goals.AllGoalsHasBeenPaid(2));
    // Progress is kept by page, so paying off page 2 leaves page 1 open.
    EXPECT_FALSE(goals.AllGoalsHasBeenPaid(1));
}

TEST_F(StoredProgressTest, ChallengesClimbThroughEveryRivalAndComeRoundAgain) {
    auto& challenges = *profile().challenges;
    // 18 rivals with 9 levels each make 162 steps, and the last round, at 162, checks the return
    // to rival 1 and level 1. After 9 wins the expected place is rival 2, level 1.
    for (int won = 0; won <= 18 * 9; ++won) {
        ASSERT_EQ(prefs().getInt("charactersChallenges", 1), won / 9 % 18 + 1);
        ASSERT_EQ(prefs().getInt("currentlevel", 1), won % 9 + 1);
        const auto goal = static_cast<float>(challenges.CalculateCurrentGoal());
        EXPECT_NEAR(goal * challenges.valuePointChallenge, 58.25f, 4.3f) << "the bar is as long for every goal";
        challenges.RaiseCurrentLevel();
    }
}

TEST_F(StoredProgressTest, AChallengesGoalAndMachineFollowRivalAndLevelHoweverAbsurd) {
    const struct {
        int rival, level, goal;
        // The goals fit an amount for the level times the rival: 2 x 20000, 2 x 25000 and 18 x
        // 70000. Rivals 0 and INT_MAX both count as rival 1, while levels 99 and INT_MIN are held
        // to 9 and 1.
        Slots machine;
    } cases[] = {{2, 3, 40000, Slots::ThePirateSlot},
                 {2, 4, 50000, Slots::ParisFranceSlot},
                 {18, 9, 1260000, Slots::TheOcean},
                 {INT_MAX, INT_MIN, 10000, Slots::FruitSlot},
                 {0, 99, 70000, Slots::SugarBariloche}};
    auto& challenges = *profile().challenges;
    for (const auto& each : cases) {
        challenges.SetCharactersChallenges(each.rival);
        challenges.SetCurrentlevel(each.level);
        EXPECT_EQ(challenges.CalculateCurrentGoal(), each.goal);
        EXPECT_EQ(challenges.currentMachine(), each.machine);
    }
}

TEST_F(StoredProgressTest, AWonChallengeIsStillOwedAfterARestart) {
    profile().challenges->playingChallenge = true;
    profile().challenges->SetWonIHaveToPay(true);
    // The debt to the player must outlast the run, but the flag for a challenge being played must
    // not.
    relaunch();
    EXPECT_TRUE(profile().challenges->WonIHaveToPay());
    EXPECT_FALSE(profile().challenges->playingChallenge);
}

}  // namespace
}  // namespace vellorin
