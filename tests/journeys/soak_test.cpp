// Short, seeded runs of the trials in tools/soak. build/soak runs them at length.
#include <gtest/gtest.h>

#include "playtest/temp_folder.h"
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

TEST_P(SoakAtEveryAge, ADamagedStoreCostsAtMostWhatWasPlayedSinceTheLastSceneChange) {
    Damages damages;
    for (std::uint64_t seed = 0; seed < 4; ++seed) playDamaged(GetParam(), 3 * seed + this->seed(), damages, coverage);
    EXPECT_EQ(damages.total, 4);
}

INSTANTIATE_TEST_SUITE_P(, SoakAtEveryAge, testing::Values(Age::fresh, Age::midGame, Age::late));

class SoakWithAbsurdValues : public testing::TestWithParam<std::size_t> {};

TEST_P(SoakWithAbsurdValues, TheGameStartsAndPlays) {
    Coverage coverage;
    playSpoiled(allKeysAs(absurdValues()[GetParam()]), GetParam(), 60s, coverage);
    playSpoiled(mixedAbsurdities(GetParam()), GetParam(), 60s, coverage);
}

INSTANTIATE_TEST_SUITE_P(, SoakWithAbsurdValues, testing::Range<std::size_t>(0, absurdValues().size()));

// A stored count that moves in the lobby with nothing on screen to explain it.
struct Tampering {
    std::string_view key;
    int before, after;
    std::string_view fault;
};

class TheLedgerCatches : public testing::TestWithParam<Tampering> {};

TEST_P(TheLedgerCatches, ACountThatMovesByItself) {
    const Tampering& tampering = GetParam();
    Launch launch = launchAt(Age::midGame, 1);
    launch.prefs[std::string(tampering.key)] = tampering.before;
    const TempFolder data;
    Coverage coverage;
    Sitting sitting(data.path(), launch, coverage);
    try {
        sitting.run([&] {
            sitting.game().run(2s);
            prefs().setInt(tampering.key, tampering.after);
            sitting.game().step();
        });
        ADD_FAILURE() << "the ledger let it pass";
    } catch (const Fault& fault) {
        EXPECT_NE(std::string_view(fault.what()).find(tampering.fault), std::string_view::npos) << fault.what();
    }
}

INSTANTIATE_TEST_SUITE_P(, TheLedgerCatches,
                         testing::Values(Tampering{"dobleBonusFruitSlot", 2, 0, "no prize was recorded"},
                                         Tampering{"dobleBonusFruitSlot", 1, 2, "double-bonus meter"},
                                         Tampering{"barLineFruitSlot", 2, 3, "lines bar"},
                                         Tampering{"barLineFruitSlot", 2, 6, "holds 6 pearls"},
                                         Tampering{"ponerUnWild", 1, 3, "nothing was bought"},
                                         Tampering{"ponerUnWild", 3, 2, "no power-up used"}));

}  // namespace
}  // namespace vellorin::soak
