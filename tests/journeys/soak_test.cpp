// Short, seeded runs of the trials in tools/soak. build/soak runs them at length.
#include <gtest/gtest.h>

#include "soak/trials.h"

namespace vellorin::soak {
namespace {

TEST(Soak, APlayerGoesFromTheFirstLaunchPastSessionTwentyThroughAllSixMachines) {
    Coverage coverage;
    playCareer(1, coverage);
    EXPECT_GE(coverage.paidSpins, 400);
    EXPECT_EQ(coverage.taps["b_TouchingDebugMode"], 0);
}

class SoakAtEveryAge : public testing::TestWithParam<Age> {
protected:
    std::uint64_t seed() const { return static_cast<std::uint64_t>(GetParam()); }

    Coverage coverage;
};

TEST_P(SoakAtEveryAge, TheMonkeyBreaksNothingAndAlwaysLeavesAWayOn) {
    playMonkey(GetParam(), seed(), 1800s, coverage);
    EXPECT_GE(coverage.paidSpins, 25);
    EXPECT_GE(std::ranges::count_if(coverage.taps, [](const auto& control) { return control.second > 0; }), 30);
}

TEST_P(SoakAtEveryAge, AKilledGameLosesNothingAndGoesOn) {
    Kills kills;
    playKilled(GetParam(), seed(), 5, kills, coverage);
    EXPECT_GT(kills.inAWrite, 0);
    EXPECT_LT(kills.inAWrite, kills.total);
}

INSTANTIATE_TEST_SUITE_P(, SoakAtEveryAge, testing::Values(Age::fresh, Age::midGame, Age::late));

class SoakWithAbsurdValues : public testing::TestWithParam<std::size_t> {};

TEST_P(SoakWithAbsurdValues, TheGameStartsAndPlays) {
    Coverage coverage;
    playSpoiled(allKeysAs(absurdValues()[GetParam()]), GetParam(), 60s, coverage);
    playSpoiled(mixedAbsurdities(GetParam()), GetParam(), 60s, coverage);
}

INSTANTIATE_TEST_SUITE_P(, SoakWithAbsurdValues, testing::Range<std::size_t>(0, absurdValues().size()));

}  // namespace
}  // namespace vellorin::soak
