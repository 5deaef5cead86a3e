/*
 * Buys extra lines in the shop of the Fruits machine and follows what a purchase changes: coins,
 * line points, the bar that fills towards a chest, the names of the rows and the pay of later
 * spins. Tests enter with a chosen store, open the shop and buy by row number, counted from 0.
 * Every fifth purchase fills the bar and owes a chest, which opens by itself, so a test has to
 * wait for it. Several tests leave, restart or spin while the chest is still owed.
 */
#include "progression/chests/manager_chest.h"
#include "progression/lines/manager_new_lines.h"
#include "support/machine_journey.h"

namespace vellorin {
namespace {

// Enough that no price stands in the way; tests about prices store a smaller sum.
constexpr int wealth = 1000000;

class Lines : public MachineJourney {
protected:
    void arrive(PreferenceMap stored) {
        // These are defaults, as insert does not replace a key that the test has stored itself.
        stored.insert({{"money", wealth}, {"currentLevelFruitSlot", 18}, {"linePointsFruitSlot", 17}});
        enter(stored);
    }
    void enterAgain() {
        tapWhenReady("ClickEnterInTheGame");
        waitFor("B_Spin");
    }
    void buy(int row) {
        // The row's button only opens a pop-up; the purchase is made by the second tap.
        tapWhenReady("ActivePopUpBuy(" + std::to_string(row) + ")");
        tapWhenReady("B_TryToBuyTheLine");
    }
    static bool chestIsOpen() { return ManagerChest::instance->showingChest(); }
    void collectChest() {
        waitUntil(chestIsOpen);
        waitUntil([this] {
            // Each pass tries every step and ignores those not on show, so the same loop serves
            // chests with different cards.
            for (const char* step : {"Collect", "Next", "B_GetWinnerCard(0)", "B_GetWinnerCard(1)"}) game().tap(step);
            return !chestIsOpen();
        });
    }
    // The card drawn is not known beforehand. The sum over a whole group rises by one whichever of
    // its cards comes, and a card not owned adds 0.
    int levelsOf(std::initializer_list<const char*> cards) {
        int levels = 0;
        for (const char* card : cards) levels += storedInt(card);
        return levels;
    }
    int silverCards() { return levelsOf({"Debora Mehora", "Ralph", "Bambi", "Gary", "Percy", "Leo"}); }
    int goldCards() { return levelsOf({"Carlotta", "Rebecca", "Trevor", "Carrie", "Roger", "Lucanto"}); }
};

TEST_F(Lines, EveryFifthLinePaysTheNextChest) {
    arrive({{"diamond", 0}});
    tap("OpenLines");
    const auto buyFive = [this](int first) {
        for (int row = first; row < first + 5; ++row) buy(row);
        collectChest();
    };
    buyFive(0);
    // The five prices add up to 17500, and the first chest pays diamonds but no coins.
    EXPECT_EQ(money(), wealth - (500 + 1500 + 3000 + 5000 + 7500));
    EXPECT_THAT(storedInt("diamond"), testing::AllOf(testing::Ge(100), testing::Lt(125)));
    EXPECT_EQ(storedInt("barLineFruitSlot"), 0);
    EXPECT_EQ(storedText("diaryGoal3"), "forPay");
    EXPECT_FALSE(hasControl("ActivePopUpBuy(4)"));

    buyFive(5);
    EXPECT_EQ(std::pair(silverCards(), goldCards()), std::pair(1, 0));
    buyFive(10);
    // The silver count stays at 1, so the third chest gave a gold card only.
    EXPECT_EQ(std::pair(silverCards(), goldCards()), std::pair(1, 1));
    EXPECT_EQ(storedInt("linesUpdateRewardFruitSlot"), 3);
    // Seventeen points less fifteen purchases.
    EXPECT_EQ(storedInt("linePointsFruitSlot"), 2);

    wait(6s);
    // The last row is the level plus 3: row 21 at level 18, and row 5 at level 2 in a later test.
    EXPECT_TRUE(hasControl("ActivePopUpBuy(21)"));
    EXPECT_FALSE(hasControl("ActivePopUpBuy(22)"));
}

// A damaged store's count of pearls above a full bar would hold the bar full and pay no chest again.
TEST_F(Lines, ACountOfPearlsBeyondAFullBarStartsTheBarAgain) {
    // The bar is full at 5, so 8 has to be taken as 0: four purchases open nothing and the fifth
    // opens the chest.
    arrive({{"barLineFruitSlot", 8}});
    tap("OpenLines");
    for (int row = 0; row < 4; ++row) buy(row);
    wait(4s);
    EXPECT_FALSE(chestIsOpen());
    buy(4);
    collectChest();
    EXPECT_EQ(storedInt("barLineFruitSlot"), 0);
    EXPECT_EQ(storedInt("linesUpdateRewardFruitSlot"), 1);
}

TEST_F(Lines, ABoughtLinePaysAndTheLastPointClosesTheShop) {
    arrive({{"currentLevelFruitSlot", 2}, {"linePointsFruitSlot", 1}});
    tap("OpenLines");
    waitFor("ActivePopUpBuy(5)");
    EXPECT_FALSE(hasControl("ActivePopUpBuy(6)"));
    buy(0);
    tapWhenReady("ButtonEmpityNotification");
    EXPECT_FALSE(hasControl("ActivePopUpBuy(1)"));
    EXPECT_TRUE(hasText("level up to add new lines"));

    tap("CloseLines");
    // The grid must pay more with the sixth line counted, or the balance below could not tell
    // whether the bought line plays.
    const Grid grid = cue([](const Grid& each) { return plain(each) && linePay(each, 6) > linePay(each); });
    spin();
    waitForCredit();
    EXPECT_EQ(money(), wealth - 500 - stake + linePay(grid, 6));
}

// Rows are named in bands of four by their place in the list. Right after a purchase the bought row is left out of
// the count, so the rows below it may fall back a band; the next visit names every row by its place again.
TEST_F(Lines, RowsAreNamedByBandsAndTheRowJustBoughtIsLeftOutUntilTheNextVisit) {
    arrive({});
    tap("OpenLines");
    waitFor("ActivePopUpBuy(0)");
    const auto nameOf = [](int row) {
        return findBehaviour<ManagerNewLines>("Lines/Lines")
            ->rows.at(static_cast<std::size_t>(row))
            .nameOfTheLine->text;
    };
    const std::vector<std::pair<int, std::string>> fresh{
        {0, "Extra Line 6"},   {3, "Extra Line 9"},     {4, "Power Line 10"},   {8, "Legend Line 14"},
        {12, "Super Line 18"}, {16, "Antique Line 22"}, {21, "Antique Line 27"}};
    for (const auto& [row, name] : fresh) EXPECT_EQ(nameOf(row), name);

    buy(0);
    EXPECT_EQ(nameOf(0), "Extra Line 6");
    // With row 0 left out, row 4 counts as place 3 and stays in the first band, while row 5 counts
    // as place 4 and opens the second. The numbers do not move.
    EXPECT_EQ(nameOf(4), "Extra Line 10");
    EXPECT_EQ(nameOf(5), "Power Line 11");

    tapWhenReady("CloseLines");
    tap("B_backScene");
    enterAgain();
    tap("OpenLines");
    waitFor("ActivePopUpBuy(1)");
    for (const auto& [row, name] : fresh) EXPECT_EQ(nameOf(row), name);
}

TEST_F(Lines, APopUpThatIsStillShowingSellsNoOwnedLineAndNoneWithoutAPoint) {
    arrive({});
    tap("OpenLines");
    tapWhenReady("ActivePopUpBuy(0)");
    // The store is changed behind the open pop-up so that each tap has one reason to be refused:
    // first no point, then a point but a line already owned.
    prefs().setInt("linePointsFruitSlot", 0);
    tapWhenReady("B_TryToBuyTheLine");
    prefs().setInt("linePointsFruitSlot", 1);
    profile().SaveNewLineInSlot(0, Slots::None);
    tap("B_TryToBuyTheLine");
    EXPECT_EQ(money(), wealth);
    EXPECT_EQ(storedInt("linePointsFruitSlot"), 1);
}

TEST_F(Lines, OnlyAVipHalvesThePriceAndOnlyOfTheLineOnShow) {
    // Row 1 costs 1500, so 1000 coins buy it only at half price, 750.
    arrive({{"money", 1000}});
    tap("OpenLines");
    tapWhenReady("ActivePopUpBuy(1)");
    tapWhenReady("B_ShowedVideo");
    wait(2s);
    tap("B_TryToBuyTheLine");
    EXPECT_EQ(money(), 1000);
    EXPECT_EQ(storedInt("linePointsFruitSlot"), 17);

    prefs().setInt("VipPassport", 1);
    tap("B_ShowedVideo");
    wait(0.7s);
    // The pop-up is closed before the price has been halved. Opening it again must start from the
    // full price, so nothing of the first request may carry over.
    tap("CloseBuyLine");
    tap("ActivePopUpBuy(1)");
    tapWhenReady("B_ShowedVideo");
    tap("B_TryToBuyTheLine");
    // Right after the video button the full price still holds and the purchase fails. Two seconds
    // later it costs 750, which leaves 250.
    EXPECT_EQ(money(), 1000);
    wait(2s);
    tap("B_TryToBuyTheLine");
    EXPECT_EQ(money(), 250);
}

TEST_F(Lines, TheChestOutlastsLeavingAndAKillAndPaysOnce) {
    // With four already counted, a single purchase fills the bar.
    arrive({{"diamond", 0}, {"barLineFruitSlot", 4}});
    tap("OpenLines");
    buy(0);
    tapWhenReady("CloseLines");
    tap("B_backScene");
    enterAgain();
    waitUntil(chestIsOpen);
    // The chest is on show but not collected, so the restart must leave it owed and nothing paid.
    restart();
    EXPECT_EQ(storedInt("diamond"), 0);

    enterAgain();
    collectChest();
    const int diamonds = storedInt("diamond");
    EXPECT_GE(diamonds, 100);
    restart();
    enterAgain();
    // Long enough for a chest that was still owed to open.
    wait(6s);
    EXPECT_FALSE(chestIsOpen());
    EXPECT_EQ(storedInt("linesUpdateRewardFruitSlot"), 1);
}

TEST_F(Lines, TheChestWaitsForASpinAndItsWin) {
    arrive({{"barLineFruitSlot", 4}});
    const Grid grid = cue(wins, 1);
    tap("OpenLines");
    buy(0);
    tapWhenReady("CloseLines");
    wait(2s);
    // The chest is already owed when the reels start. The balance has to include both the win of
    // this spin, with six lines, and the price of the line.
    tap("B_Spin");
    collectChest();
    waitForCredit();
    EXPECT_EQ(money(), wealth - 500 - stake + linePay(grid, 6));
    // One more spin shows that the machine can still be played after the chest.
    spin();
}

}  // namespace
}  // namespace vellorin
