/*
 * Tests the lobby as a player meets it: paging between machines, buying them and their levels, the
 * store, options, hints, reminders and gifts. A test starts from a session number and stored
 * values, acts by control names, and then reads the screen, the store and the recorded analytics.
 * Many checks run in game time, so the waits between steps matter: a page has to settle before the
 * next tap, and a hint appears only after a delay.
 */
#include "lobby/lobby_manager.h"
#include "support/journey.h"

namespace vellorin {
namespace {

using testing::Contains;
using testing::Field;

class Lobby : public Journey {
protected:
    // A player in the given session who owns Wanda.
    void arrive(int session, PreferenceMap stored = {}) {
        // The test's own values come first; insert fills in only the keys that are missing.
        stored.insert({{"CurrentSession", session}, {"Wanda", 1}, {"MainCharacter", "Wanda"}});
        launch({.prefs = stored});
        wait(0.5s);
    }
    void page(const char* arrow, int times = 1) {
        for (int i = 0; i < times; ++i) {
            tap(arrow);
            // Lets the page come to rest, so that the next tap meets the controls of the new page.
            wait(0.6s);
        }
    }
    static bool handShows(std::string_view name) { return engine().find(name) != nullptr; }
};

TEST_F(Lobby, AMachineIsUnlockedOnceAndOnlyWithEnoughCoins) {
    arrive(5, {{"money", 20000}});
    page("B_GoRight", 2);
    // Pressing play on a locked machine must not leave the lobby.
    tap("ClickEnterInTheGame");
    wait(1s);
    EXPECT_EQ(game().scene(), 0);

    tap("BuyThisSlot");
    EXPECT_FALSE(hasControl("BuyThisSlot"));
    // The machine costs 15000 of the 20000 coins.
    EXPECT_EQ(storedInt("money"), 5000);
    // The stored keys do not share one pattern with the analytics name: this one ends in
    // "ThePirate", the next in "Pirate", and the event in "ThePirateSlot".
    EXPECT_EQ(storedInt("currentLevelThePirate"), 1);
    EXPECT_EQ(storedInt("linePointsPirate"), 0);
    EXPECT_THAT(recorded().analytics, Contains(Field(&AnalyticsEvent::name, "BuySlotThePirateSlot")));

    page("B_GoRight");
    tap("BuyThisSlot");
    // The 5000 coins left do not cover the next machine, so neither money nor level may change.
    EXPECT_EQ(storedInt("money"), 5000);
    EXPECT_EQ(storedInt("currentLevelParisFrance"), 0);
    // A refusal is not a purchase.
    EXPECT_EQ(storedInt("TutoInit"), 1);
    EXPECT_THAT(recorded().analytics, testing::Not(Contains(Field(&AnalyticsEvent::name, "BuySlotParisFranceSlot"))));
}

TEST_F(Lobby, ALevelCostsItsStarsAndLeavesNoStaleButtonOnAnotherTile) {
    arrive(5, {{"stars", 3}});
    tap("NextLevel");
    // Checked directly after the tap: no control at all is offered until the level-up has played,
    // so a second tap cannot buy twice.
    EXPECT_TRUE(game().controls().empty());
    EXPECT_EQ(storedInt("stars"), 1);
    EXPECT_EQ(storedInt("currentLevelFruitSlot"), 2);
    EXPECT_EQ(storedInt("linePointsFruitSlot"), 1);
    EXPECT_EQ(storedText("diaryGoal0"), "forPay");

    waitFor("B_GoRight");
    waitUntil([&] { return hasText("There are news in Fruits Slot!"); }, 1s);
    page("B_GoRight");
    // One star is left, too few for another level, so the neighbouring tile must show the other
    // button instead.
    EXPECT_FALSE(hasControl("NextLevel"));
    EXPECT_TRUE(hasControl("b_ShootICant"));
}

TEST_F(Lobby, TheStoreShowsWhatIsLeftAfterSpendingOnATile) {
    arrive(5, {{"money", 23456}, {"stars", 777}});
    // The figure is read while the store is open, and the store is closed again so that the next
    // purchase can be made on the tiles.
    const auto storeShows = [&](std::string_view balance) {
        tapWhenReady("b_StoreOpen(0)");
        const bool shown = hasText(balance);
        tapWhenReady("b_StoreClose");
        return shown;
    };
    EXPECT_TRUE(storeShows("23456"));
    tap("NextLevel");
    // The level took 2 of the 777 stars. The machine bought below takes 15000 of the 23456 coins
    // and leaves 8456.
    EXPECT_TRUE(storeShows("775"));
    page("B_GoRight", 2);
    tapWhenReady("BuyThisSlot");
    EXPECT_TRUE(storeShows("8456"));
}

TEST_F(Lobby, TheNoticeOfALevelGoesSoonerByItsCrossOrASwipe) {
    arrive(5, {{"stars", 100}});
    tap("NextLevel");
    tapWhenReady("CallLeftSwip");
    EXPECT_FALSE(hasText("There are news"));

    tap("NextLevel");
    waitFor("CallLeftSwip");
    // The same leftward drag that turns a page elsewhere also dismisses the notice.
    game().drag({220, 60}, {0, 60});
    EXPECT_FALSE(hasText("There are news"));
}

TEST_F(Lobby, TheTopLevelHasNoButton) {
    arrive(5, {{"stars", 1000}, {"currentLevelFruitSlot", 20}});
    tap("NextLevel");
    waitFor("B_GoRight");
    EXPECT_TRUE(hasText("Max Level"));
    EXPECT_FALSE(hasControl("NextLevel") || hasControl("b_ShootICant"));
    // The last level costs 200 stars. Plenty are left, so the button is gone because of the level
    // and not for want of stars.
    EXPECT_EQ(storedInt("stars"), 800);
}

TEST_F(Lobby, ASwipePagesWithoutEnteringAndTheEndsHold) {
    arrive(5);
    // The first page has nothing to its left, so the focus must stay on it.
    page("B_GoLeft");
    EXPECT_EQ(profile().currentSlot, Slots::FruitSlot);
    game().drag({220, 60}, {0, 60});
    wait(1s);
    // The drag must not count as a tap on the play button under the finger.
    EXPECT_EQ(game().scene(), 0);
    EXPECT_EQ(profile().currentSlot, Slots::EgiptianSlot);
    // The swipe already moved one page on, so this is one step more than the last machine needs.
    // The focus must still rest on that machine.
    page("B_GoRight", machineCount - 1);
    EXPECT_EQ(profile().currentSlot, machines.back().slot);
    EXPECT_TRUE(hasText("More soon"));
}

TEST_F(Lobby, OptionsOutlastTheRunAndALanguageKeepsTheFocusOnThePage) {
    arrive(5);
    page("B_GoRight", 3);
    tap("b_OptionButton");
    tapWhenReady("b_Music");
    tap("b_ActivePortuges");
    waitFor("ClickEnterInTheGame");
    EXPECT_TRUE(hasText("Nível 1"));
    // Changing the language brings back the first page, and the current machine must follow it
    // rather than stay three pages on.
    EXPECT_EQ(profile().currentSlot, Slots::FruitSlot);

    restart();
    wait(0.5s);
    // Both choices have to come from the store: the text is still Portuguese and the music is
    // still off.
    EXPECT_TRUE(hasText("JOGAR"));
    EXPECT_FALSE(profile().Music());
}

TEST_F(Lobby, TheBackKeyClosesOnePanelAtATimeAndThenAsksToQuit) {
    arrive(5);
    tap("b_OptionButton");
    wait(0.5s);
    // The first press closes the options only. The second, with no panel open, brings up the
    // question, and the game quits only when that is answered.
    back();
    EXPECT_TRUE(hasControl("ClickEnterInTheGame"));
    back();
    tapWhenReady("B_ExitGame");
    EXPECT_TRUE(engine().quitting());
}

TEST_F(Lobby, TheNeighbourSwitchOpensAtLevelThree) {
    arrive(5, {{"stars", 4}, {"currentLevelFruitSlot", 2}});
    // At level 2 the locked switch answers with the level it needs; the stars in store then buy
    // level 3.
    tap("CuandoTocasElbotonDelSlotYNoPodes");
    waitUntil([&] { return hasText("You need level 3"); });
    tap("NextLevel");
    tapWhenReady("B_SelectSlots");
    tap("B_SelectSlots");
    EXPECT_FALSE(hasControl("B_GoRight"));
    tap("B_SelectSlots");
    EXPECT_TRUE(hasControl("B_GoRight"));
}

struct Hint {
    int session;
    PreferenceMap stored;
    // The text expected on screen and the name of the one hand that may point; an empty name means
    // that no hand may show.
    std::string line, hand;
};

class LobbyHint : public Lobby, public testing::WithParamInterface<Hint> {};

TEST_P(LobbyHint, IsSaidAndPointedAt) {
    arrive(GetParam().session, GetParam().stored);
    wait(2s);
    EXPECT_TRUE(hasText(GetParam().line)) << screen();
    for (const char* hand :
         {"handTutoSlot", "handTutoChestSpin", "handTutoLevelUp", "handTutoDailyGoals", "handTutoCharacters"}) {
        // Every hand is compared, so a second hand pointing somewhere else fails the test too.
        EXPECT_EQ(handShows(hand), hand == GetParam().hand) << hand;
    }
}

// Several cases differ from a neighbour by one stored value that must turn the hint. In session 2,
// owning Kit points at the characters, but once SendToWorkACharacter is 2 the hand moves to the
// machine. The empty first argument gives the suite no name prefix.
INSTANTIATE_TEST_SUITE_P(
    , LobbyHint,
    testing::Values(Hint{0, {{"spinPoints", 25}}, "Reclaim it!", "handTutoChestSpin"},
                    Hint{1, {{"OnlyGoToCollect", 1}}, "Reclaim it!", "handTutoChestSpin"},
                    Hint{1, {{"spinPoints", 7}, {"stars", 9}}, "Enter in the slot", "handTutoSlot"},
                    Hint{1, {{"stars", 2}}, "Enter in the slot", "handTutoLevelUp"},
                    Hint{2, {{"Kit", 1}}, "You have some players!", "handTutoCharacters"},
                    Hint{2, {{"Kit", 1}, {"SendToWorkACharacter", 2}}, "in 4 hours", "handTutoSlot"},
                    Hint{3, {{"Leo", 1}}, "You have a Silver player", "handTutoCharacters"},
                    Hint{3, {{"Leo", 1}, {"SilverACharacter", 2}}, "realy powerfull", "handTutoSlot"},
                    Hint{4, {{"CantidadDeCofresCobrados", 3}, {"stars", 9}}, "Comment with 5 stars", ""},
                    Hint{4, {{"diaryGoal3", "forPay"}}, "daily goals to collect", "handTutoDailyGoals"},
                    Hint{5,
                         {{"CantidadDeCofresCobrados", 5}, {"GoToComment", 1}, {"Kit", 1}, {"Leo", 1}},
                         "very relaxed",
                         "handTutoCharacters"}));

// Its balloon would peek out from behind the panel, and be stale once the panel closes.
TEST_F(Lobby, AHintThatComesDueUnderAPanelIsDropped) {
    arrive(4, {{"diaryGoal3", "forPay"}});
    // The panel is opened half a second after launch, before the hint is due, so the hint's turn
    // comes while the panel covers the lobby.
    tap("OpenDailyGoals");
    wait(2s);
    EXPECT_FALSE(hasText("daily goals to collect")) << screen();
    tap("CloseDailyGoals");
    wait(2s);
    EXPECT_FALSE(hasText("daily goals to collect")) << screen();
    EXPECT_TRUE(hasControl("OpenDailyGoals"));
}

// A reminder whose turn came while the up-sell covered the lobby was never seen, and comes at the next visit.
TEST_F(Lobby, AReminderThatTheUpSellCoversKeepsItsTurn) {
    arrive(10, {{"CountTimesToInit", 6}, {"CantidadDeCofresCobrados", 3}});
    waitFor("b_buttonNext");
    wait(2s);
    EXPECT_FALSE(hasControl("b_GoToComment"));
    // The second argument is the value for a missing key, so this holds while the reminder has not
    // moved its next turn on.
    EXPECT_EQ(storedInt("HowOftenCommentGame", 3), 3);

    restart();
    tapWhenReady("b_GoToComment");
    EXPECT_FALSE(hasControl("b_buttonNext"));
    // Being shown moves the next turn on by five, from 3 to 8.
    EXPECT_EQ(storedInt("HowOftenCommentGame"), 8);
}

TEST_F(Lobby, RatingIsAskedForUntilItIsDone) {
    arrive(4, {{"CantidadDeCofresCobrados", 20}});
    tapWhenReady("b_GoToComment");
    waitUntil([&] { return hasText("Thanks a lot!"); });
    EXPECT_EQ(storedInt("HowOftenCommentGame"), 8);

    restart();
    wait(2s);
    // After rating, the turn still moves on by five, from 8 to 13, but the button is no longer
    // shown.
    EXPECT_EQ(storedInt("HowOftenCommentGame"), 13);
    EXPECT_FALSE(hasControl("b_GoToComment"));
}

TEST_F(Lobby, EveryFifthStoreGiftIsTheVipTrial) {
    arrive(5, {{"CantidadDeCofresCobrados", 12}});
    LobbyManager& lobby = *LobbyManager::find();
    // Twelve chests earn nothing yet; the first gift comes at 13.
    EXPECT_EQ(lobby.CheckPayGift(), Gifts::None);
    int chests = 13;
    for (const Gifts gift :
         {Gifts::SimpleCoins, Gifts::SimpleCoins, Gifts::VipCoins, Gifts::VipCoins, Gifts::TheVip, Gifts::VipCoins}) {
        // The chests run 13, 19, 25, 31, 37, 43, so the player is a VIP from the third gift on.
        // The fifth, at 37, is the trial even so.
        profile().SetVIPPasaporte(chests > 20);
        profile().SetCantidadDeCofresCobrados(chests);
        EXPECT_EQ(lobby.CheckPayGift(), gift);
        // Asking again at the same number of chests gives nothing, so a gift is handed out once.
        EXPECT_EQ(lobby.CheckPayGift(), Gifts::None);
        chests += 6;
    }
}

}  // namespace
}  // namespace vellorin
