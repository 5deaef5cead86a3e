/*
 * Drives a player's profile through its own setters and actions, then checks what it answers and
 * what lies in the store under each key. Many tests write a raw value through prefs(), past the
 * profile's setters, to see how a damaged store is read. Where relaunch() stands between writing
 * and reading, the values must have come back from the store and not from memory. Expectations
 * compare the whole store where they can, so a stray key fails as surely as a missing one.
 */
#include <climits>

#include "profile/inventario.h"
#include "support/profile_test.h"

namespace vellorin {
namespace {

using UserDataTest = ProfileTest;

TEST_F(UserDataTest, EveryNumberHasItsKeyAndItsDefault) {
    using U = UserData;
    // Ties a stored key to its getter and setter through member pointers. Key and method names
    // differ in places, as with "spinPoints", which is read by currentTiros, so a renamed method
    // must not change the key or the saved value is lost.
    const struct {
        const char* key;
        int fresh;
        int (U::*get)() const;
        void (U::*set)(int);
    } numbers[] = {
        {"money", 10000, &U::Money, &U::SetMoney},
        {"diamond", 50, &U::Diamond, &U::SetDiamond},
        {"stars", 0, &U::Stars, &U::SetStars},
        {"PlayingSessions", -1, &U::PlayingSessions, &U::SetPlayingSessions},
        {"ChallengePlayingSessions", -1, &U::ChallengePlayingSessions, &U::SetChallengePlayingSessions},
        {"resultsGroups", 0, &U::ResultsGroups, &U::SetResultsGroups},
        {"ChallengeResultsGroups", 0, &U::ChallengeResultsGroups, &U::SetChallengeResultsGroups},
        {"spinPoints", 0, &U::currentTiros, &U::SetSpinPoints},
        {"CantidadDeCofresCobrados", 0, &U::CantidadDeCofresCobrados, &U::SetCantidadDeCofresCobrados},
        {"countChestSaved", 0, &U::CountChestSaved, &U::SetCountChestSaved},
        {"OnlyGoToCollect", 0, &U::OnlyGoToCollect, &U::SetOnlyGoToCollect},
        {"MaxChestMaximum", 3, &U::MaxChestMaximum, &U::SetMaxChestMaximum},
        {"MaxChestCount", 100000, &U::MaxChestCurrentPay, &U::SetMaxChestCurrentPay},
        {"MaxChestDesbloqueado", 0, &U::MaxChestDesbloqueado, &U::SetMaxChestDesbloqueado},
        {"GoalFiveSpinChestCheck", 0, &U::GoalfiftySpinChestCheck, &U::SetGoalfiftySpinChestCheck},
        {"GoalThreeChallenges", 0, &U::GoalThreeChallenges, &U::SetGoalThreeChallenges},
        {"TurboCount", 0, &U::TurboCount, &U::SetTurboCount},
        {"powerUp1Maximum", 3, &U::PowerUp1Maximum, &U::SetPowerUp1Maximum},
        {"PayMaxRecently", 0, &U::PayMaxRecently, &U::SetPayMaxRecently},
        {"DailyPresentation", 0, &U::DailyPresentation, &U::SetDailyPresentation},
        {"moneditasComment", 0, &U::MoneditasComment, &U::SetMoneditasComment},
        {"canAdvanceTime", 2, &U::CanAdvanceTime, &U::SetCanAdvanceTime},
        {"VIPPasaporteTimeSaved", 0, &U::VIPPassportDays, &U::SetVIPPassportDays},
        {"countBosterLevelCharacter", 2, &U::CountBoosterLevelCharacter, &U::SetCountBoosterLevelCharacter},
    };
    PreferenceMap expected;  // a first launch stores nothing of its own
    // Rows count up from here, so money stores 701 and diamond 702. With no two rows storing the
    // same number, a getter that reads its neighbour's key is caught.
    int value = 700;
    // Within what play can build, which a wake cuts a damaged store back to.
    const std::map<std::string_view, int> bounded{
        {"countChestSaved", 7}, {"MaxChestMaximum", 5}, {"MaxChestDesbloqueado", 3}};
    for (const auto& number : numbers) {
        // The default is read just before the row's own setter runs, when the rows above have
        // already been set. A setter that also wrote to a later row's key would therefore fail
        // here.
        EXPECT_EQ((profile().*number.get)(), number.fresh) << number.key;
        ++value;
        // A bounded row still uses up its number: countChestSaved is the tenth row, so 710 is
        // skipped and 7 is stored.
        const int stored = bounded.contains(number.key) ? bounded.at(number.key) : value;
        (profile().*number.set)(stored);
        expected[number.key] = stored;
    }
    profile().SetMiniTurboCount(2.5f);
    expected["MiniTurboCount"] = 2.5f;

    relaunch();
    EXPECT_EQ(store.values, expected);
    for (const auto& number : numbers) EXPECT_EQ((profile().*number.get)(), std::get<int>(expected[number.key]));
}

TEST_F(UserDataTest, BalancesStopAtTheLimitAndAnEmptyPurseStaysEmpty) {
    // Money starts at 10000, so the first addition already passes the limit by that much. The
    // second would overflow even a 64-bit sum unless the amount is limited before it is added.
    for (const auto currency : {Consumibles::money, Consumibles::diamond, Consumibles::star}) {
        profile().addBalance(currency, INT_MAX);
        profile().addBalance(currency, LLONG_MAX);
        EXPECT_EQ(profile().balance(currency), INT_MAX);
    }
    // Takes the full purse to exactly zero, where a price of 0 can still be paid and a price of 1
    // cannot.
    profile().AddMoney(-INT_MAX);
    relaunch();
    EXPECT_EQ(profile().Money(), 0);
    EXPECT_TRUE(profile().CanIRest(0));
    EXPECT_FALSE(profile().CanIRest(1));
    // Subtracting 50 from INT_MIN does not fit in an int, so the answer must not rest on the sign
    // of such a difference.
    profile().SetMoney(INT_MIN);
    EXPECT_FALSE(profile().CanIRest(50));
}

TEST_F(UserDataTest, ADebtInADamagedStoreDoesNotSwallowWhatIsBought) {
    for (const char* key : {"money", "diamond", "stars", "VIPPasaporteTimeSaved", "currentLevelThePirate"}) {
        prefs().setInt(key, -1000);
    }
    relaunch();
    for (const auto currency : {Consumibles::money, Consumibles::diamond, Consumibles::star}) {
        // A debt kept as stored would give -1000 + 5 = -995. The balance must count from zero
        // instead, and so must the VIP days and the level below.
        profile().addBalance(currency, 5);
        EXPECT_EQ(profile().balance(currency), 5);
    }
    profile().AddVipPasaporte(VipPasaporteProducts::ThreeDays, 0);
    EXPECT_EQ(profile().VIPPassportDays(), 3);
    profile().LevelUpSlot(Slots::ThePirateSlot);
    EXPECT_EQ(profile().GetMyLevel(Slots::ThePirateSlot), 1);
}

TEST_F(UserDataTest, SpinPointsStopAtAFullChestExceptInAChallenge) {
    for (int spin = 0; spin < 30; ++spin) profile().SumarUnTiro();
    EXPECT_EQ(profile().SpinPoints(), 25);
    // The flag lifts the limit: the same call that stuck at 25 now gives 26.
    profile().challenges->playingChallenge = true;
    profile().SumarUnTiro();
    EXPECT_EQ(profile().SpinPoints(), 26);

    // Runs two past the twentieth session to show that the stored number stays at 20 while the
    // goal goes on counting in threes: 1, 2, 0, 1 and so on, ending at 22 % 3 = 1.
    for (int ended = 1; ended <= 22; ++ended) {
        profile().SubirChallengeSession();
        EXPECT_EQ(prefs().getInt("ChallengeCurrentSession"), std::min(ended, 20));
        EXPECT_EQ(profile().GoalThreeChallenges(), ended % 3);
    }
    EXPECT_EQ(profile().SpinPoints(), 0);
    // Challenges climb a ladder of their own, so the ordinary session has not moved.
    EXPECT_EQ(profile().CurrentSession(), Session::Session1);
}

TEST_F(UserDataTest, TheLadderEndsInSessionXWhereChestsAreStillCounted) {
    for (int chests = 1; chests <= 23; ++chests) {
        // Fills the chest again on each round, as otherwise the check for 0 spin points below
        // would pass without any reset.
        profile().SetSpinPoints(25);
        profile().SubirSession();
        EXPECT_EQ(prefs().getInt("CurrentSession"), std::min(chests, 20));
        EXPECT_EQ(profile().CantidadDeCofresCobrados(), chests);
        EXPECT_EQ(profile().SpinPoints(), 0);
        // The tenth chest turns this count back to 0, and the same chest makes goal 5 payable.
        // Goal 1 is payable from the first chest on.
        EXPECT_EQ(profile().GoalfiftySpinChestCheck(), chests % 10);
        EXPECT_EQ(profile().GetStatusGoal(1), StatusDiaryGoal::forPay);
        EXPECT_EQ(profile().GetStatusGoal(5) == StatusDiaryGoal::forPay, chests >= 10);
    }
    // Numbers beyond either end of the ladder read as its nearest end: 25 as SessionX and -3 as
    // Session1.
    prefs().setInt("CurrentSession", 25);
    EXPECT_EQ(profile().CurrentSession(), Session::SessionX);
    prefs().setInt("CurrentSession", -3);
    EXPECT_EQ(profile().CurrentSession(), Session::Session1);
}

TEST_F(UserDataTest, LeavingToCollectAdvancesOnlyAChestThatCouldBeSaved) {
    // With the flag at 1 the call changes no session. With 0 it moves on by one session and counts
    // one saved chest.
    profile().SetOnlyGoToCollect(1);
    profile().AdvanceGoToCollect();
    EXPECT_EQ(profile().CurrentSession(), Session::Session1);
    profile().SetOnlyGoToCollect(0);
    profile().AdvanceGoToCollect();
    EXPECT_EQ(profile().CurrentSession(), Session::Session2);
    EXPECT_EQ(profile().CountChestSaved(), 1);
}

TEST_F(UserDataTest, TurboLastsLongerOnAHigherLevel) {
    // Chooses the machine whose level TurboSpoins reads, so the key written in the loop must be
    // that of the same machine.
    profile().currentSlot = Slots::TheOcean;
    // The spins agree with 3 + level / 5 with the level held between 0 and 20: 14 gives 3 + 2 = 5,
    // 19 gives 6, and both 20 and INT_MAX give 7.
    for (const auto& [level, spins] : {std::pair{-9, 3}, {4, 3}, {5, 4}, {14, 5}, {19, 6}, {20, 7}, {INT_MAX, 7}}) {
        prefs().setInt("currentLevelTheOcean", level);
        EXPECT_EQ(profile().TurboSpoins(), spins) << level;
    }
}

TEST_F(UserDataTest, PaidVipDaysAddUpAndOutlastAFreeTrial) {
    profile().AddVipPasaporte(VipPasaporteProducts::TeenSeconds, 0);
    EXPECT_EQ(prefs().getInt("vipPassportFree10Minutes"), 1);
    profile().VipPassportFreeEmpity();
    EXPECT_FALSE(profile().VIPPasaporte());

    // Three paid days and then two more make five. The trials asked for in between are not
    // granted, and ending a trial must not take away the paid pass.
    profile().AddVipPasaporte(VipPasaporteProducts::ThreeDays, 0);
    profile().AddVipPasaporte(VipPasaporteProducts::TeenSeconds, 0);
    profile().AddVipPasaporte(VipPasaporteProducts::UndifinedTime, 2);
    EXPECT_FALSE(profile().VipPassportFree10Minutes());
    profile().AddVipPasaporte(VipPasaporteProducts::TeenSeconds, 0);
    profile().VipPassportFreeEmpity();
    // The pass is still stored at the start of the fifth day and is gone once that day has been
    // taken off.
    for (int day = 0; day < 5; ++day) {
        EXPECT_EQ(prefs().getInt("VipPassport"), 1);
        profile().VipPassportRestADay();
    }
    EXPECT_FALSE(profile().VIPPasaporte());
}

TEST_F(UserDataTest, GiftsAreStoredByNameOrNumberAndRubbishReadsAsNone) {
    // An empty store leads to GoldCharacterThree, while a stored GoldCharacterFour leads round to
    // GoldCharacterOne below.
    EXPECT_EQ(profile().UpdateGift(), GiftsForYou::GoldCharacterThree);
    profile().SetAreThereGiftToCollect(Gifts::TheVip);
    profile().SetGiftsAvalaibles(GiftsForYou::GoldCharacterFour);
    // This value is not stored: the number in the store stays the 4 of the call before.
    profile().SetGiftsAvalaibles(GiftsForYou::WhoKnows);
    EXPECT_EQ(prefs().all(), (PreferenceMap{{"AreThereGiftToCollect", "TheVip"}, {"GiftsForYou", 4}}));
    EXPECT_EQ(profile().AreThereGiftToCollect(), Gifts::TheVip);
    EXPECT_EQ(profile().UpdateGift(), GiftsForYou::GoldCharacterOne);

    // Names are matched with their case, so "thevip" is no gift, and 5 lies past the last gift
    // that is known.
    prefs().setString("AreThereGiftToCollect", "thevip");
    prefs().setInt("GiftsForYou", 5);
    EXPECT_EQ(profile().AreThereGiftToCollect(), Gifts::None);
    EXPECT_EQ(profile().GiftsAvalaibles(), GiftsForYou::None);
}

TEST_F(UserDataTest, EachMachineKeepsItsProgressUnderItsOwnKeys) {
    const struct {
        Slots machine;
        // One machine is spelt in up to three ways in its keys. The pirate one uses
        // currentLevelThePirate, linePointsPirate and linesUpdateRewardPiratesSlot, and all of
        // them must stay as they are for saved progress to be found.
        std::string longName, shortName, rewardName;
        int freshLevel;
    } machines[] = {
        {Slots::FruitSlot, "FruitSlot", "FruitSlot", "FruitSlot", 1},
        {Slots::EgiptianSlot, "Egiptian", "Egiptian", "EgyptSlot", 1},
        {Slots::ThePirateSlot, "ThePirate", "Pirate", "PiratesSlot", 0},
        {Slots::ParisFranceSlot, "ParisFrance", "ParisFrance", "ParisSlot", 0},
        {Slots::TheOcean, "TheOcean", "TheOcean", "OceanSlot", 0},
        {Slots::SugarBariloche, "SugarBariloche", "SugarBariloche", "SugarBarilocheSlot", 0},
    };
    PreferenceMap expected;
    for (const auto& each : machines) {
        // This call and AddLinePoints are the ones that name the machine. Those after them pass
        // none, or Slots::None, and are still expected under this machine's keys, so they must
        // follow.
        profile().LevelUpSlot(each.machine);
        EXPECT_EQ(recorded.analytics.back().value, "Level" + std::to_string(each.freshLevel + 1));
        profile().AddLinePoints(each.machine);
        // The fifth pearl completes the bar and resets it, which leaves 7 - 5 = 2 in the store.
        for (int pearls = 1; pearls <= 7; ++pearls) {
            profile().AddBarLine();
            EXPECT_EQ(profile().CheckAndResetBarLine(), pearls == 5);
        }
        profile().AddDobleBonusPoints(2);
        profile().AddDobleBonusPoints(3);
        for (const int offset : {-1, 0, 21, 22, INT_MAX}) profile().SaveNewLineInSlot(offset, Slots::None);
        for (int line = -1; line <= 29; ++line) {
            EXPECT_EQ(profile().GetMyLineLevel(line, Slots::None), line == 6 || line == 27) << line;
        }
        expected.insert({{"currentLevel" + each.longName, each.freshLevel + 1},
                         {"linePoints" + each.shortName, 1},
                         {"barLine" + each.shortName, 2},
                         {"dobleBonus" + each.shortName, 3},
                         {"linesUpdateReward" + each.rewardName, 1},
                         {"yourLineas" + each.longName + "6", 1},
                         {"yourLineas" + each.longName + "27", 1}});
    }
    // Slots::None must add no key, and it leaves no machine in focus for the checks that follow.
    profile().AddLinePoints(Slots::None);
    profile().SaveNewLineInSlot(3, Slots::None);
    EXPECT_EQ(prefs().all(), expected);
    EXPECT_FALSE(profile().GetMyLineLevel(6, Slots::None));
    EXPECT_TRUE(profile().GetMyLinesWinners()[6]) << "without a focus the lines are those of Fruits";
}

TEST_F(UserDataTest, ARefillSetsTheStockAndOnlyThatOfWildsGrows) {
    auto& stock = *Inventario::myItems;
    profile().SetPowerUp1Maximum(4);
    for (const auto kind :
         {PowerUps::None, PowerUps::IntercambiarSimbolos, PowerUps::PonerUnWild, PowerUps::MoverColumna}) {
        // Spending takes a stock of 3 down to 2. The refill brings the wilds to the maximum of 4
        // set above and the other two back to 3, while PowerUps::None never gets a key.
        stock.SpendPowerUp(kind);
        EXPECT_EQ(stock.GetCount(kind), kind == PowerUps::None ? 0 : 2);
        stock.AgregarItems(kind);
    }
    EXPECT_EQ(
        prefs().all(),
        (PreferenceMap{{"intercambiarSimbolos", 3}, {"ponerUnWild", 4}, {"moverColumna", 3}, {"powerUp1Maximum", 4}}));
}

}  // namespace
}  // namespace vellorin
