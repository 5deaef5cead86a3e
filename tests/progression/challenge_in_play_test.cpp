#include "progression/challenges/challenge_in_play.h"

#include <gtest/gtest.h>

namespace vellorin {
namespace {

constexpr int wholeClock = 80 * 60;

TEST(ChallengeInPlay, AStoredChallengeReadsBackAsItWasKept) {
    const ChallengeInPlay kept{.machine = Slots::ParisFranceSlot,
                               .rival = 2,
                               .level = 4,
                               .goal = 50000,
                               .counted = 1250,
                               .ticksGone = 1830,
                               .phase = ChallengeInPlay::Phase::lost,
                               .rematch = true,
                               .reelsStopAt = 1990};
    const std::optional<ChallengeInPlay> read = ChallengeInPlay::read(kept.text(), wholeClock);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->text(), kept.text());
    EXPECT_EQ(read->machine, Slots::ParisFranceSlot);
    EXPECT_EQ(read->phase, ChallengeInPlay::Phase::lost);
    EXPECT_TRUE(read->rematch);
    EXPECT_EQ(read->reelsStopAt, 1990);
}

// One stored before the reels' stop was kept with it.
TEST(ChallengeInPlay, AChallengeStoredWithoutItsReelsStopReadsAsNotKnowingIt) {
    const std::optional<ChallengeInPlay> read = ChallengeInPlay::read("1 1 1 10000 9100 4500 1 0", wholeClock);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->ticksGone, 4500);
    EXPECT_EQ(read->reelsStopAt, -1);
    EXPECT_EQ(read->text(), "1 1 1 10000 9100 4500 1 0");
}

// What a damaged store may hold in place of a challenge: it reads as none, and does not give a won one to a player.
TEST(ChallengeInPlay, WhatNoChallengeCanHaveStoredReadsAsNone) {
    for (const std::string_view text : {
             "",
             "1 1 1 10000 0 0 0",         // cut short
             "1 1 1 10000 0 0 0 0 7 7",   // more than a challenge
             "1 1 1 10000 0 0 1 0 -1",    // reels that stop before the clock began
             "1 1 1 10000 0 0 1 0 4801",  // or after its end
             "1 1 1 10000 0 0 1 0 7x",
             "0 1 1 10000 0 0 0 0",      // no machine
             "7 1 1 10000 0 0 0 0",      // no such machine
             "1 1 1 0 0 0 0 0",          // no goal
             "1 1 1 10000 -5 0 1 0",     // coins taken back
             "1 1 1 10000 0 4801 1 0",   // more time gone than the clock has
             "1 1 1 10000 0 -1 1 0",     // time given back
             "1 1 1 10000 0 0 6 0",      // no such phase
             "1 1 1 10000 0 0 1 1",      // a rematch of one that was not lost
             "1 1 1 10000 0 0 5 2",      // a flag that is neither
             "1 1 1 10000 500 600 3 0",  // won short of its goal
             "1 1 1 10000 500 600 4 0",
             "1 1 1 10000 10000 4800 5 0",  // lost at its goal
             "1 one 1 10000 0 0 0 0",
         }) {
        EXPECT_FALSE(ChallengeInPlay::read(text, wholeClock)) << text;
    }
}

// Coins that reach the goal win, whatever the phase says.
TEST(ChallengeInPlay, AChallengeAtItsGoalHasBeenWon) {
    const std::optional<ChallengeInPlay> read = ChallengeInPlay::read("1 1 1 10000 10000 2400 1 0", wholeClock);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->phase, ChallengeInPlay::Phase::goalReached);
}

}  // namespace
}  // namespace vellorin
