/*
 * Plays a slot machine scene as a player would, through taps, back presses and waits, and checks
 * the coins, texts, sounds and stored values that follow. A test enters the scene with chosen
 * preferences, usually cues grids that match a predicate, spins, and compares the balance with the
 * purse, the stake and the pay worked out from the grid. Cueing comes after entering, and a
 * balance is read as final only once the credit has had time to land, since a win is shown before
 * it is paid. Where several spins add up, the tests compare with a running tally and a count of
 * ended spins.
 */
#include <algorithm>
#include <ranges>
#include <set>

#include "profile/scene_controller.h"
#include "progression/chests/manager_chest.h"
#include "results/catalogue.h"
#include "support/machine_journey.h"

namespace vellorin {
namespace {

using testing::Contains;

// Adds nothing to its base; it gives these tests their suite name.
class Machine : public MachineJourney {};

TEST_F(Machine, APaidSpinStopsOnItsGridAndPaysToTheCoinAtTheBetItWasMadeAt) {
    enter({{"Bet_", "3"}, {"yourLineasFruitSlot6", 1}});
    const Grid grid = cue([](const Grid& g) { return wins(g) && linePay(g, 6) > linePay(g); });
    const int win = 3 * linePay(grid, 6);

    tap("B_Spin");
    // The stake is taken at the press, while the win reaches the balance only after it has been
    // announced. The same figure is therefore checked again once "YOU WON" shows, and the win is
    // added only in the last check.
    EXPECT_EQ(money(), purse - 3 * stake);
    EXPECT_FALSE(hasControl("B_Spin"));
    EXPECT_FALSE(hasControl("B_backScene"));
    // Asks for bet 1 while the reels turn. The bet must still read 3 * stake after the stop, and
    // the win is still three times the line pay.
    tap("ChangeBit(1)");
    waitForStop();
    EXPECT_EQ(onReels(), grid);
    EXPECT_EQ(GameData::data->CurrentBET(), 3 * stake);

    waitUntil([&] { return hasText("YOU WON " + std::to_string(win)); }, 120s);
    EXPECT_EQ(money(), purse - 3 * stake);
    wait(5s);
    EXPECT_TRUE(hasText(" - line 6"));
    EXPECT_EQ(money(), purse - 3 * stake + win);
    EXPECT_TRUE(hasText(std::to_string(money())));
}

TEST_F(Machine, TheBackKeyClosesAPanelFirstAndLeavesOnlyBetweenSpins) {
    enter();
    tap("OpenPaytable");
    wait(0.5s);
    // This press is used up by the paytable. The one after the spin starts is ignored, so the
    // scene is still 1 when the back button returns, and only the third press leads to the lobby,
    // scene 0.
    back();
    tap("B_Spin");
    back();
    waitFor("B_backScene");
    EXPECT_EQ(game().scene(), 1);
    back();
    waitUntil([&] { return game().scene() == 0; }, 2s);
}

TEST_F(Machine, ABigWinShowsItsBannerForAWhileAndCountsItsGoal) {
    enter();
    cue([](const Grid& g) { return plain(g) && linePay(g) >= 5 * stake && linePay(g) < 10 * stake; });
    spin();
    EXPECT_TRUE(hasText("FANTASTIC"));
    // The goal's progress may sit in an integer entry or in a text entry. The comparison adds 1
    // for a text that is not empty, so either form makes the sum positive.
    EXPECT_GT(storedInt("Ipage0slotGoal0") + !storedText("Spage0slotGoal0").empty(), 0);
    wait(4s);
    EXPECT_FALSE(hasText("FANTASTIC"));
}

// Every line bought: a spin pays what the 27 lines as drawn give, each of them at least once.
TEST_F(Machine, EveryBoughtLinePaysAlongItsDrawing) {
    PreferenceMap stored;
    for (int line = firstLineOnSale; line <= paylineCount; ++line) {
        stored["yourLineasFruitSlot" + std::to_string(line)] = 1;
    }
    enter(stored);
    for (int line = firstLineOnSale; line <= paylineCount; ++line) {
        // Asking for more pay with this line than with one line fewer makes the line itself
        // matter. A grid that pays only on earlier lines would pass even if the new one were
        // ignored.
        cue([&](const Grid& g) { return plain(g) && linePay(g, line) > linePay(g, line - 1); });
        // The balance carries over from line to line, so each round compares with its own start
        // and not with the purse.
        const int before = money();
        spin();
        // The lit cells may have made wilds.
        const int win = linePay(onReels(), paylineCount);
        waitForCredit();
        EXPECT_EQ(money(), before - stake + win) << "a grid that line " << line << " pays";
    }
}

// The banner's level follows the win's multiple of the stake, and each level counts its own goal. Paris keeps its
// scenery dark for these few spins, so the reels show the grids as they are.
TEST_F(Machine, EachLevelOfBigWinHasItsTitleItsApplauseAndItsGoal) {
    // Each band includes its lower bound and excludes its upper one: a pay of exactly 10 stakes is
    // level 1, not level 0. The 1000 only closes the last band.
    const struct {
        int level, least, below;
        const char* title;
    } levels[]{{0, 5, 10, "FANTASTIC"}, {1, 10, 15, "BIG WIN"}, {2, 15, 20, "AWESOME"}, {3, 20, 1000, "HUGE WIN"}};
    PreferenceMap stored;
    for (int line = firstLineOnSale; line <= paylineCount; ++line) {
        stored["yourLineasParisFrance" + std::to_string(line)] = 1;
    }
    enter(stored, Slots::ParisFranceSlot);
    const int page = profile().CurrentPageSlotGoals();
    for (const auto& [level, least, below, title] : levels) {
        SCOPED_TRACE(title);
        cue([&](const Grid& g) {
            const int pay = linePay(g, paylineCount);
            return plain(g) && pay >= least * stake && pay < below * stake;
        });
        // Progress is noted before the spin because the goals keep counting across the loop.
        // Afterwards the goal of this level must be one higher and the other three unchanged.
        std::array<int, 4> counted{};
        for (int goal = 0; goal < 4; ++goal) counted[goal] = profile().slotGoals->progress(goal, page);
        // Earlier events are taken away first, so that the count of applause below belongs to this
        // spin: none at level 0, exactly one at levels 1 to 3.
        game().takeEvents();
        spin();
        EXPECT_TRUE(hasText(title)) << screen();
        EXPECT_EQ(std::ranges::count(recorded().sounds, "aplause"), level > 0);
        for (int goal = 0; goal < 4; ++goal) {
            EXPECT_EQ(profile().slotGoals->progress(goal, page), counted[goal] + (goal == level)) << goal;
        }
        waitForCredit();
    }
}

TEST_F(Machine, FreeGamesCostNothingAndAreCreditedOnceAfterTheCollect) {
    enter();
    // A Bonus symbol would bring a second game into the same spin, so the trigger grid must have
    // none.
    const Grid grid = cue([](const Grid& g) { return has(symbol::Free, g) && !has(symbol::Bonus, g); });
    const int count = CheckTotal(symbol::Free, grid);
    keepTally();
    spin();
    wait(0.5s);
    EXPECT_FALSE(hasControl("B_backScene"));

    tapWhenReady("StartFreeGames");
    EXPECT_TRUE(hasText("FREE GAMES " + std::to_string(count)));
    EXPECT_FALSE(hasControl("ChangeBit(2)"));
    // Hammering the spin control only hurries the count-ups.
    waitUntil([&] { return game().tap("B_Spin"), hasControl("FinishAll"); }, 120s);
    EXPECT_EQ(spinsEnded, 1 + count);
    EXPECT_THAT(game().texts(), Contains(std::to_string(tally)));
    // Until FinishAll is pressed the free games' winnings stand in coinsOwed, apart from the
    // balance, which has lost just the one stake that was paid.
    EXPECT_EQ(money(), purse - stake);
    EXPECT_EQ(storedInt("coinsOwed"), tally);

    ASSERT_FALSE(GameData::data->salioBonus);
    tap("FinishAll");
    wait(5s);
    EXPECT_EQ(money(), purse - stake + tally);
    EXPECT_TRUE(hasControl("B_backScene"));
    EXPECT_TRUE(hasControl("ChangeBit(2)"));
}

// Each free spin stops on a free-game grid of its own drawing, though the spin counter stands still meanwhile.
TEST_F(Machine, EachFreeSpinDrawsAFreeGameGridOfItsOwn) {
    enter();
    const Grid trigger = cue([](const Grid& g) { return has(symbol::Free, g) && !has(symbol::Bonus, g); });
    std::vector<Grid> shown;
    // Subscribed before the trigger spin, so the first grid recorded is the trigger itself. It is
    // counted in the size check and then dropped, which leaves the free spins alone.
    machine().spinFinished.subscribe(machine(), [&] { shown.push_back(onReels()); });
    spin();
    tapWhenReady("StartFreeGames");
    waitUntil([&] { return game().tap("B_Spin"), hasControl("FinishAll"); }, 120s);
    ASSERT_EQ(std::ssize(shown), 1 + CheckTotal(symbol::Free, trigger));
    shown.erase(shown.begin());

    // The theme may have turned some cells wild.
    const auto drawnFrom = [](const Grid& onReels, const Grid& grid) {
        for (std::size_t row = 0; row < rowCount; ++row) {
            for (std::size_t reel = 0; reel < reelCount; ++reel) {
                if (onReels[row][reel] != grid[row][reel] && onReels[row][reel] != symbol::Wild) return false;
            }
        }
        return true;
    };
    for (const Grid& grid : shown) {
        // The catalogue entries tried are resultFreeGames1 to resultFreeGames30, as the upper
        // bound of iota is left out.
        const auto freeGameGrid = [&](int n) {
            return drawnFrom(grid, catalogue().at("resultFreeGames" + std::to_string(n)));
        };
        EXPECT_TRUE(std::ranges::any_of(std::views::iota(1, 31), freeGameGrid)) << testing::PrintToString(grid);
    }
    // One repeated grid would satisfy the loop above. At least two different ones are required,
    // but not all different, because separate draws may agree.
    EXPECT_GT(std::set(shown.begin(), shown.end()).size(), 1u);
}

TEST_F(Machine, AutoSpinPlaysOnThroughWinsAndLossesUntilItIsSwitchedOff) {
    enter();
    cue(wins, 4);
    keepTally();
    tap("TouchButtonAutoSpin");
    // Waits for the fourth spin to end and the fifth to be running before switching off. The
    // running spin is paid for and must finish, so the count settles at 5 and stays there for a
    // minute.
    waitUntil([&] { return spinsEnded == 4 && profile().Spining(); }, 120s);
    tap("TouchButtonAutoSpin");
    wait(60s);
    EXPECT_EQ(spinsEnded, 5);
    EXPECT_EQ(money(), purse - 5 * stake + tally);
}

// Auto-spin goes on only once free games are collected and paid, and a stake it cannot pay ends the run of spins
// without switching it off: the next spin by hand takes it up again.
TEST_F(Machine, AutoSpinWaitsOutFreeGamesAndStopsForWantOfCoins) {
    enter();
    cue([](const Grid& g) { return has(symbol::Free, g) && !has(symbol::Bonus, g); }, 1);
    keepTally();
    tap("TouchButtonAutoSpin");
    tapWhenReady("StartFreeGames");
    waitUntil([&] { return game().tap("B_Spin"), hasControl("FinishAll"); }, 120s);
    // With FinishAll on offer, five seconds pass without another spin ending; auto-spin takes up
    // again only after the tap.
    const int ended = spinsEnded;
    wait(5s);
    EXPECT_EQ(spinsEnded, ended);
    tap("FinishAll");
    waitUntil([] { return profile().Spining(); }, 5s);
    // Two stakes are gone: one for the spin that brought the free games and one for the spin that
    // auto-spin has just begun. The free spins between them cost nothing.
    EXPECT_EQ(money(), purse - 2 * stake + tally);
    // A spin once paid for is settled at the next visit, so this one ends here first.
    tap("TouchButtonAutoSpin");
    waitForStop();

    // Exactly one stake in hand and a grid that pays nothing: the first spin leaves 0 coins and
    // the second is refused with a sound, while auto-spin remains switched on.
    enter({{"money", stake}});
    cue([](const Grid& g) { return plain(g) && linePay(g) == 0; }, 2);
    spinsEnded = 0;
    keepTally();
    tap("TouchButtonAutoSpin");
    wait(30s);
    EXPECT_EQ(spinsEnded, 1);
    EXPECT_EQ(money(), 0);
    EXPECT_THAT(recorded().sounds, Contains("itCanNot"));
    EXPECT_TRUE(profile().AutoSpin());

    // Two stakes pay for the spin by hand and for one automatic spin after it, which brings the
    // count from 1 to 3.
    profile().AddMoney(2 * stake);
    tap("B_Spin");
    waitUntil([&] { return spinsEnded == 3; }, 60s);
}

TEST_F(Machine, TheEleventhPressStoresATurboChargeWhichMakesThreeSpinsFast) {
    enter({{"MiniTurboCount", 10.f}});
    cue(plain, 4);
    // With ten presses counted there is no charge yet, so Turbo is refused. The spin that follows
    // is the eleventh press and stores one.
    tap("Turbo");
    EXPECT_THAT(recorded().sounds, Contains("itCanNot"));
    spin();
    EXPECT_EQ(storedInt("TurboCount"), 1);

    waitForCredit();
    tap("Turbo");
    // The charge is still stored before each of the three fast spins and is gone before the
    // fourth. Fast means that less than half a second of game time passes from the press to the
    // stop.
    for (const bool fast : {true, true, true, false}) {
        EXPECT_EQ(storedInt("TurboCount"), fast ? 1 : 0);
        const double began = gameTime();
        spin();
        EXPECT_EQ(gameTime() - began < 0.5, fast);
        waitForCredit();
    }
}

TEST_F(Machine, AStakeThatTheBalanceCannotCoverIsRefusedButTheLastWinMayPayIt) {
    // One coin short of bet 2, so the first press must change nothing. At bet 1 the stake leaves
    // stake - 1 coins, again one short, and only the pending win can cover the next spin: stake -
    // 1 + win - stake gives the win - 1 checked at the end.
    enter({{"money", 2 * stake - 1}, {"Bet_", "2"}});
    const Grid grid = cue(wins);
    tap("B_Spin");
    EXPECT_FALSE(profile().Spining());
    EXPECT_EQ(money(), 2 * stake - 1);
    EXPECT_THAT(recorded().sounds, Contains("itCanNot"));

    tap("ChangeBit(1)");
    spin();
    // Waits for the end of the count-up and not for the credit, since the next press has to come
    // while the win is still outside the balance.
    waitUntil([] { return !GameData::data->countingUp(); });
    tap("B_Spin");
    EXPECT_TRUE(profile().Spining());
    EXPECT_EQ(money(), linePay(grid) - 1);
}

TEST_F(Machine, ALockedBetIsRefusedAndAStoredOneFallsBackToWhatIsOpen) {
    const struct {
        int level;
        const char* stored;
        int restored;
    } cases[]{{3, "10", 10}, {5, "100", 1}, {-7, "10", 2}, {5, "3x", 1}, {5, "99999999999", 1}, {1, "10", 3}};
    // The same stored "10" is kept at level 3, but becomes 3 at level 1 and 2 at level -7. Text
    // that is not wholly a number, or a number too large for an int, ends as bet 1.
    for (const auto& [level, stored, restored] : cases) {
        enter({{"Bet_", stored}});
        // The level and the bet are written after entering and the scene is then loaded again, so
        // that the restored bet comes from this pair.
        prefs().setInt("currentLevelFruitSlot", level);
        prefs().setString("Bet_", stored);
        SceneController::instance->ChangeScene(TheScene::SceneFruitSlot01);
        wait(0.5s);
        EXPECT_EQ(GameData::data->ActualApuesta(), restored) << stored << " at level " << level;
        prefs().setInt("currentLevelFruitSlot", 1);
        game().step();
    }

    tap("ChangeBit(5)");
    wait(0.5s);
    EXPECT_TRUE(hasText("Level up the slot so you can use this bet"));
    tap("ChangeBit(100)");
    wait(0.5s);
    EXPECT_TRUE(hasText("Need level 5"));
    EXPECT_EQ(storedText("Bet_"), "3");

    tap("OpenPaytable");
    wait(0.5s);
    EXPECT_THAT(game().texts(), Contains("750"));
    back();
    EXPECT_TRUE(hasControl("B_Spin"));
}

// The second press falls at every stage from the stop to after the credit: before and during the count-up, in the
// second that follows it, and in the quarter before the credit.
TEST_F(Machine, HastySpinsInTurboNeitherLoseAWinNorPayOneTwice) {
    enter();
    keepTally();
    // The 34 rounds vary two delays at once: pause % 10 frames from the stop to the second press,
    // and pause frames from there to the repeated presses. Steps of 3 take the first delay through
    // all ten values from 0 to 9.
    for (int pause = 0; pause < 100; pause += 3) {
        profile().SetTurboCount(9);
        cue(wins, 1);
        tap("Turbo");
        spin();
        game().step(pause % 10);
        tap("B_Spin");
        game().step(pause);
        waitUntil([&] { return game().tap("B_Spin"), profile().Spining(); });
        waitForCredit();
        wait(2s);
        // The number of spins that a round yields is left open. The balance must agree with
        // however many ended, over all rounds so far, so a lost or doubled win shows at once.
        ASSERT_EQ(money(), purse - spinsEnded * stake + tally) << "after a pause of " << pause << " frames";
    }
}

TEST_F(Machine, LeavingOrAKillAtAnyStageOfAWinCreditsItOnce) {
    for (const bool killed : {false, true}) {
        for (const Seconds pause : {0.25s, 0.6s, 1.5s, 2.05s, 3.0s}) {
            enter();
            // The narrow range of wins lets each pause meet nearly the same amount, so that the
            // pauses and not the wins make the difference between rounds.
            const Grid grid = cue([](const Grid& g) { return plain(g) && linePay(g) >= 50 && linePay(g) <= 60; });
            spin();
            wait(pause);
            if (killed) {
                restart();
            } else {
                tap("B_backScene");
                // Presses made while the scene is already being left. A spin started here would
                // cost a second stake and show in the balance.
                game().tap("B_Spin");
                game().tap("B_backScene");
                wait(2s);
            }
            ASSERT_EQ(game().scene(), 0);
            EXPECT_EQ(money(), purse - stake + linePay(grid)) << pause.count() << (killed ? " s, killed" : " s");
            // Another restart follows the settled win, to prove that the record of it was cleared
            // and does not pay again.
            restart();
            EXPECT_EQ(money(), purse - stake + linePay(grid));
        }
    }
}

TEST_F(Machine, AGridThatIsEvaluatedAgainPaysOnlyWhatItHasNotPaid) {
    enter();
    const Grid grid = cue([](const Grid& g) { return wins(g) && !runOnLine(g, 2).pays(); });
    spin();
    wait(0.5s);
    // The same grid is evaluated again while its win is on the way, and must still be credited
    // once.
    machine().CheckExternal();
    waitForCredit();
    EXPECT_EQ(money(), purse - stake + linePay(machine().ConverAllHilerastoMatrix()));

    for (int reel = 0; reel < 5; ++reel) machine().AddWinnerExtras(reel, 0, symbol::Wild);
    machine().CheckExternal();
    wait(0.5s);
    waitForCredit();
    // The total is the pay of the grid as it now stands, so the second evaluation adds only the
    // difference. The check after this one makes sure that the wilds did raise the pay; otherwise
    // equal sums would prove nothing.
    EXPECT_EQ(money(), purse - stake + linePay(machine().ConverAllHilerastoMatrix()));
    EXPECT_GT(money(), purse - stake + linePay(grid));
}

TEST_F(Machine, AChestThatOpensDuringASpinOrItsCountUpLosesNothing) {
    // The first pause falls in the spin and the second in the count-up. In both, the machine is
    // hidden while the chest is open and must come back with its grid and its win.
    for (const Seconds pause : {1.0s, 3.6s}) {
        enter();
        const Grid grid = cue([](const Grid& g) { return plain(g) && linePay(g) >= 5 * stake; });
        tap("B_Spin");
        wait(pause);
        ManagerChest::instance->PayStoreChest(Chests::StoreCharacterSilverChest, true);
        wait(5s);
        ASSERT_FALSE(shows("Machine background"));
        ManagerChest::instance->FinishChest(false);

        waitForCredit();
        wait(5s);
        EXPECT_EQ(onReels(), grid);
        EXPECT_EQ(money(), purse - stake + linePay(grid));
        EXPECT_FALSE(shows("Big win"));
        EXPECT_TRUE(hasControl("B_backScene"));
    }
}

TEST_F(Machine, SymbolsKeepTheirSpacingThroughLongFramesHurryingAndQuickRestarts) {
    enter({{"TurboCount", 9}});
    cue([](const Grid& g) { return plain(g) && linePay(g) == 0; }, 4);
    // A fixed seed gives the same run of frame lengths and presses each time, so a failure can be
    // repeated.
    Random chance(7);
    keepTally();
    while (spinsEnded < 5) {
        if (!profile().Spining()) machine().B_Spin();
        if (chance.range(0, 40) == 0) machine().AcelerateLaRosca();
        if (spinsEnded == 1) machine().Turbo();
        engine().runFrame(chance.range(0.004f, 0.1f));

        for (const auto& reel : machine().todasLasHileras) {
            std::vector<float> heights;
            for (const auto& card : reel->movimientoDeLasCartas) heights.push_back(card->object().position.y);
            // Cards change order as the reel goes round, so they are sorted by height before
            // neighbours are compared. They must lie 156 apart and reach at least one card's
            // distance above and below height 0, or a gap would show.
            std::ranges::sort(heights);
            for (std::size_t i = 1; i < heights.size(); ++i) ASSERT_NEAR(heights[i] - heights[i - 1], 156, 0.01);
            ASSERT_LE(heights.front(), -156);
            ASSERT_GE(heights.back(), 156);
        }
    }
    EXPECT_EQ(onReels(), machine().ConverAllHilerastoMatrix());
}

TEST_F(Machine, ANewPlayerIsLedFromTheIntroductionToTheFirstSpin) {
    enter({{"CurrentSession", 0}, {"spinPoints", 1}});
    // The visit starts with one spin point. With the points set back to 0, loading the scene again
    // brings the introduction.
    profile().SetSpinPoints(0);
    SceneController::instance->ChangeScene(TheScene::SceneFruitSlot01);
    wait(2.5s);
    EXPECT_TRUE(hasText("Play 25 spin to winner the SPIN CHEST!"));
    EXPECT_FALSE(hasControl("B_Spin"));
    tapWhenReady("B_buttonNext");
    wait(1.1s);

    for (const auto* hand : {"Hand at the bets", "Hand at the spin"}) {
        ASSERT_TRUE(shows(hand));
        // The touch goes to the place of the hand and has to reach the control beneath it. The
        // spin that is running after the second hand proves this.
        game().touch(engine().find(hand)->worldPosition().xy());
        EXPECT_FALSE(shows(hand));
    }
    EXPECT_TRUE(profile().Spining());
}

// The name of the control that a touch on this hand's fingertip reaches, or "" when none would.
std::string pointedAtBy(std::string_view hand) {
    const Object* tip = engine().find(hand);
    // A missing hand, a touch that meets nothing and a hit on something other than a button all
    // end as a null pointer, and so as an empty name.
    const auto* control =
        tip ? dynamic_cast<const Button*>(engine().input().hitTest(tip->worldPosition().xy())) : nullptr;
    return control ? control->object().name : "";
}

TEST_F(Machine, TheFirstSessionShowsHowToHurryTheReelsAtItsThirdAndEighteenthSpin) {
    const struct {
        int session, spin;
        const char* line;  // none: no hint
    } spins[]{{1, 3, "You can touch the images to acelerate the spin"},
              {1, 18, "Remember ! You can touch the images to acelerate the spin"},
              {1, 4, nullptr},
              {2, 3, nullptr}};
    for (const auto& each : spins) {
        SCOPED_TRACE(testing::Message() << "session " << each.session << ", spin " << each.spin);
        // Both numbers are stored one lower than the case names: session 1, spin 3 is stored as 0
        // and 2, and the press below makes it the third spin.
        enter({{"CurrentSession", each.session - 1}, {"spinPoints", each.spin - 1}});
        tapWhenReady("B_Spin");
        wait(0.45s);
        if (!each.line) {
            EXPECT_FALSE(shows("Hand at the reels"));
            continue;
        }
        EXPECT_TRUE(hasText(each.line));
        ASSERT_EQ(pointedAtBy("Hand at the reels"), "AcelerateLaRosca");
        game().touch(engine().find("Hand at the reels")->worldPosition().xy());
        waitForStop();
        EXPECT_FALSE(shows("Hand at the reels"));
    }
}

TEST_F(Machine, LinePointsToSpendArePointedAtOnArrival) {
    enter({{"linePointsFruitSlot", 1}});
    wait(1.1s);
    EXPECT_TRUE(hasText("Outstanding! You have lines to add!"));
    EXPECT_EQ(pointedAtBy("Hand at the lines"), "OpenLines");
    tap("B_Spin");
    EXPECT_FALSE(shows("Hand at the lines"));

    enter({{"linePointsFruitSlot", 0}});
    wait(1.1s);
    EXPECT_FALSE(shows("Hand at the lines") || hasText("Outstanding!"));
}

TEST_F(Machine, TheLastSpinOfASessionStopsAutoSpinAndStillPays) {
    enter({{"spinPoints", 24}});
    keepTally();
    // Entry 25 is the grid of the one spin that is left. It must be plain, since a bonus or free
    // games would change the count of spins and the pay expected here.
    ASSERT_TRUE(plain(*SpecificResult::instance->sessionList()[25]));
    tap("TouchButtonAutoSpin");
    wait(60s);
    EXPECT_EQ(spinsEnded, 1);
    EXPECT_FALSE(profile().AutoSpin());
    EXPECT_FALSE(hasControl("B_Spin"));
    EXPECT_EQ(money(), purse - stake + tally);
}

TEST_F(Machine, EveryMachineHasItsPicturesAndSpins) {
    enter();
    for (int scene = 1; scene <= machineCount; ++scene) {
        // Slots and scenes share their numbering, so one number sets both. They are set together
        // to keep the profile in step with the scene that is loaded.
        profile().currentSlot = static_cast<Slots>(scene);
        SceneController::instance->ChangeScene(static_cast<TheScene>(scene));
        wait(0.5s);
        ASSERT_EQ(game().scene(), scene);
        EXPECT_EQ(linePay(onReels()), 0);
        const int before = money();
        cue(wins);
        spin();
        waitForCredit();
        // The pay is read from the reels after the credit and not from the cued grid, because a
        // machine's theme may have changed some cells.
        EXPECT_EQ(money(), before - stake + linePay(onReels()));
    }
}

}  // namespace
}  // namespace vellorin
