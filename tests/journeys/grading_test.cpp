#include "support/machine_journey.h"

namespace vellorin {
namespace {

class Grading : public MachineJourney {};

// The bet buttons stay live while the reels turn. Whatever is chosen then, the spin is graded by the stake it paid.
TEST_F(Grading, ABetChosenWhileTheReelsTurnChangesNeitherTheBannerNorTheGoal) {
    const struct {
        int paidAt, switchedTo;
        int fewestPay, mostPay;  // at x1, so that the win is 5 to 10 stakes at one bet and not at the other
        bool banner;
    } spins[]{{10, 1, 25, 249, false}, {1, 10, 250, 499, true}};
    for (const auto& each : spins) {
        SCOPED_TRACE(each.paidAt);
        enter({{"Bet_", std::to_string(each.paidAt)}, {"currentLevelFruitSlot", 3}});
        const Grid grid =
            cue([&](const Grid& g) { return plain(g) && linePay(g) >= each.fewestPay && linePay(g) <= each.mostPay; });
        tap("B_Spin");
        EXPECT_EQ(money(), purse - each.paidAt * stake);
        tap("ChangeBit(" + std::to_string(each.switchedTo) + ")");
        waitForStop();
        ASSERT_EQ(onReels(), grid);
        wait(1s);
        EXPECT_EQ(hasText("FANTASTIC"), each.banner) << screen();
        for (const std::string_view level : {"BIG WIN", "AWESOME", "HUGE WIN"}) EXPECT_FALSE(hasText(level));
        EXPECT_EQ(storedInt("Ipage0slotGoal0"), each.banner ? 1 : 0);
        for (const char* goal : {"Ipage0slotGoal1", "Ipage0slotGoal2", "Ipage0slotGoal3"}) {
            EXPECT_EQ(storedInt(goal), 0) << goal;
        }
        waitForCredit();
        EXPECT_EQ(money(), purse - each.paidAt * stake + each.paidAt * linePay(grid));
    }
}

}  // namespace
}  // namespace vellorin
