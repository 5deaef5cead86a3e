#include <sstream>

#include "slot/bonus/bonus.h"
#include "support/machine_journey.h"

namespace vellorin {
namespace {

constexpr std::string_view pickControl = "b_CargarElPremioEnElBonus";

class UnplayedFeatures : public MachineJourney {
protected:
    // The running total of the free games on show.
    int shownWin() {
        for (const std::string& text : game().texts()) {
            if (text.starts_with("YOU WON ")) return std::stoi(text.substr(8));
        }
        return 0;
    }

    // Walks back in after a kill and sees that nothing is offered any more.
    void nothingIsOfferedAgain() {
        restart();
        walkInto(Slots::FruitSlot);
        wait(3s);
        EXPECT_FALSE(hasControl("StartFreeGames") || hasControl("StartBonusGame"));
        EXPECT_TRUE(hasControl("B_Spin") && hasControl("B_backScene")) << screen();
    }

    // The player touches the character in every frame until the introduction's Next comes: its line must show and
    // stay.
    // A newcomer's four free games, killed in their middle, taken up and played to their total.
    void playFreeGamesCutShortForANewcomer() {
        killedAfter([&](std::string&) {
            enter({{"CurrentSession", 0}, {"spinPoints", 0}, {keys::freeGamesOwed(Slots::FruitSlot), 4}});
            tapWhenReady("StartFreeGames");
            waitUntil([&] { return hasText("FREE GAMES 2"); }, 60s);
        });
        walkInto(Slots::FruitSlot);
        tapWhenReady("StartFreeGames");
        waitUntil([&] { return game().tap("B_Spin"), hasControl("FinishAll"); }, 120s);
    }
    void touchTheCharacterUntilNext() {
        bool seen = false, replaced = false;
        waitUntil(
            [&] {
                const bool shows = hasText("SPIN CHEST");
                replaced = replaced || (seen && !shows);
                seen = seen || shows;
                game().tap("ChangeCharacterPose");
                return hasControl("B_buttonNext");
            },
            10s);
        EXPECT_TRUE(seen) << "the introduction's line never showed";
        EXPECT_FALSE(replaced) << "another line took the introduction's place";
        EXPECT_TRUE(hasText("SPIN CHEST")) << screen();
    }

    // A spin of this kind is killed with its reels turning beside a newcomer's count of 0, as the kill trial came to
    // it.
    void killedInASpinBesideANewcomer(const std::function<bool(const Grid&)>& kind) {
        killedAfter([&](std::string&) {
            enter();
            cue(kind);
            tap("B_Spin");
            keys::session.set(0);
            profile().SetSpinPoints(0);
            wait(0.1s);
        });
    }

    static Bonus& bonus() { return *GameData::data->bonus; }
};

// Free games that a kill leaves unplayed, and then half played, are offered again at the bet that won them, each free
// spin is played and paid once, and the series' result shows what the whole series won.
TEST_F(UnplayedFeatures, FreeGamesLeftByAKillAreOfferedAgainAndEachSpinIsPlayedOnce) {
    enter({{"Bet_", "2"}});
    const Grid grid = cue([](const Grid& g) { return has(symbol::Free, g) && !has(symbol::Bonus, g); });
    const int spins = CheckTotal(symbol::Free, grid);
    spin();
    waitFor("StartFreeGames");
    restart();
    int due = purse - 2 * stake + 2 * linePay(grid);
    EXPECT_EQ(money(), due);

    walkInto(Slots::FruitSlot);
    tapWhenReady("StartFreeGames");
    EXPECT_TRUE(hasText("FREE GAMES " + std::to_string(spins))) << screen();
    EXPECT_FALSE(hasControl("B_backScene"));
    keepTally();
    // Killed while the third spin turns: the two before it have paid.
    waitUntil([&] { return hasText("FREE GAMES " + std::to_string(spins - 2)); }, 60s);
    ASSERT_EQ(spinsEnded, 2);
    // The series' total begins with what the spin that won it won, also when it is offered again.
    const int wonBefore = 2 * linePay(grid) + 2 * tally;
    EXPECT_EQ(shownWin(), wonBefore);
    due += 2 * tally;
    restart();
    EXPECT_EQ(money(), due);

    walkInto(Slots::FruitSlot);
    tapWhenReady("StartFreeGames");
    EXPECT_TRUE(hasText("FREE GAMES " + std::to_string(spins - 2))) << screen();
    spinsEnded = tally = 0;
    keepTally();
    waitUntil([&] { return game().tap("B_Spin"), hasControl("FinishAll"); }, 120s);
    EXPECT_EQ(spinsEnded, spins - 2);
    // Its result is the whole series' as played through, not only the spins after the restart.
    EXPECT_TRUE(hasText(std::to_string(wonBefore + 2 * tally))) << screen();
    tap("FinishAll");
    wait(3s);
    EXPECT_EQ(money(), due + 2 * tally);
    nothingIsOfferedAgain();
    EXPECT_EQ(money(), due + 2 * tally);
}

// A series killed in the frame of its last spin's result has played every spin, and its total had not shown yet: the
// next visit shows it, before any spin, with nothing paid again, and the stored total is cleared in the frame of its
// collect, so that no later series starts from it.
TEST_F(UnplayedFeatures, ASeriesKilledOnItsLastSpinsResultShowsItsTotalAtTheNextVisit) {
    const std::string left = killedAfter([&](std::string& note) {
        enter({{"Bet_", "2"}});
        const Grid grid = cue([](const Grid& g) { return has(symbol::Free, g) && !has(symbol::Bonus, g); });
        const int spins = CheckTotal(symbol::Free, grid);
        spin();
        tapWhenReady("StartFreeGames", 60s);
        keepTally();
        waitUntil([&] { return game().tap("B_Spin"), spinsEnded == spins; }, 120s);
        ASSERT_FALSE(hasControl("FinishAll"));
        note = std::to_string(2 * linePay(grid) + 2 * tally) + ' ' + std::to_string(money() + storedInt("coinsOwed"));
    });
    int total = 0, held = 0;
    std::istringstream(left) >> total >> held;
    EXPECT_EQ(money(), held);
    walkInto(Slots::FruitSlot);
    waitFor("FinishAll", 10s);
    EXPECT_FALSE(hasControl("StartFreeGames"));
    wait(1s);
    EXPECT_TRUE(hasText("Total win") && hasText(std::to_string(total))) << screen();
    tap("FinishAll");
    EXPECT_EQ(storedInt(keys::freeGamesWon(Slots::FruitSlot)), 0);
    wait(1.5s);
    waitForCredit();
    EXPECT_EQ(shownWin(), total);
    EXPECT_EQ(money(), held);
    nothingIsOfferedAgain();
    EXPECT_EQ(money(), held);

    // A series put on later starts from nothing.
    close();
    launch({.prefs = {{keys::freeGamesOwed(Slots::FruitSlot), 1}, {keys::featuresBet(Slots::FruitSlot), 1}}});
    walkInto(Slots::FruitSlot);
    tapWhenReady("StartFreeGames");
    tally = spinsEnded = 0;
    keepTally();
    waitUntil([&] { return game().tap("B_Spin"), hasControl("FinishAll"); }, 60s);
    EXPECT_TRUE(hasText("Total win")) << screen();
    tap("FinishAll");
    wait(1.5s);
    EXPECT_EQ(shownWin(), tally);
}

// A store from before the mark of a series' end holds the total of a series killed on its last result, with no spins
// left: that total is shown once, and cleared at its collect.
TEST_F(UnplayedFeatures, AnOlderStoresTotalWithNoSpinsLeftIsShownOnce) {
    enter({{keys::freeGamesWon(Slots::FruitSlot), 745}, {keys::featuresBet(Slots::FruitSlot), 2}});
    waitFor("FinishAll", 10s);
    wait(1s);
    EXPECT_TRUE(hasText("Total win") && hasText("745")) << screen();
    tap("FinishAll");
    EXPECT_EQ(storedInt(keys::freeGamesWon(Slots::FruitSlot)), 0);
    wait(1.5s);
    EXPECT_EQ(shownWin(), 745);
    EXPECT_EQ(money(), purse);
    nothingIsOfferedAgain();
    EXPECT_EQ(money(), purse);
}

// A bonus game that a kill leaves at its start pop-up is offered again, with prizes by the stake that won it. Once it
// has begun, a kill keeps what it has shown, and the game is offered again with what it had left.
TEST_F(UnplayedFeatures, ABonusGameLeftByAKillIsOfferedAgainUntilItBegins) {
    enter({{"Bet_", "2"}});
    const Grid grid = cue([](const Grid& g) { return has(symbol::Bonus, g) && !has(symbol::Free, g); });
    spin();
    waitFor("StartBonusGame", 60s);
    restart();
    int due = purse - 2 * stake + 2 * linePay(grid);
    EXPECT_EQ(money(), due);

    walkInto(Slots::FruitSlot);
    tapWhenReady("StartBonusGame");
    int coinPicks = 0;
    for (const auto& pick : bonus().diamantesGO) {
        const int coins = std::stoi(pick->textMoney->text);
        coinPicks += coins > 0;
        EXPECT_TRUE(coins == 0 || (coins % (2 * stake) == 0 && coins >= 3 * 2 * stake)) << coins;
    }
    EXPECT_GT(coinPicks, 0);
    int diamonds = profile().Diamond();
    bool won = false;
    for (const auto& pick : bonus().diamantesGO) {
        pick->won.subscribe(bonus(), [&, pick] {
            won = true;
            due += pick->coinImage->activeInHierarchy() ? std::stoi(pick->textMoney->text) : 0;
            diamonds += pick->diamantImage->activeInHierarchy() ? std::stoi(pick->textDiamonds->text) : 0;
        });
    }
    waitUntil([&] { return game().tap(pickControl), won; }, 10s);
    restart();
    EXPECT_EQ(money(), due);
    EXPECT_EQ(profile().Diamond(), diamonds);
    walkInto(Slots::FruitSlot);
    waitFor("StartBonusGame");
}

// A bonus game won by a spin that also won lines, played through and cut short on its start pop-up or after a pick:
// its result shows what the spin and all its picks won, whatever was paid at the restart, and nothing is paid twice.
TEST_F(UnplayedFeatures, ABonusGameOfferedAgainShowsInItsResultWhatItsSpinWon) {
    // The double-bonus meter starts empty at each of the three games, so that none of them opens its chest.
    const PreferenceMap fresh{{"Bet_", "2"}, {"dobleBonusFruitSlot", 0}};
    const auto bonusWithLines = [](const Grid& g) {
        return has(symbol::Bonus, g) && !has(symbol::Free, g) && linePay(g) > 0;
    };
    // Makes one pick, or picks until the game ends, and answers the coins that the picks showed.
    int coins = 0, made = 0;
    const auto pick = [&](bool toTheEnd) {
        coins = made = 0;
        for (const auto& each : bonus().diamantesGO) {
            each->won.subscribe(bonus(), [&, each] {
                ++made;
                coins += each->coinImage->activeInHierarchy() ? std::stoi(each->textMoney->text) : 0;
            });
        }
        if (toTheEnd) {
            waitUntil([&] { return game().tap(pickControl), hasControl("FinishBonus"); }, 20s);
        } else {
            tapWhenReady(pickControl);
            waitUntil([&] { return made > 0; }, 5s);
        }
        return coins;
    };
    const auto toItsResult = [&](int shownBefore, int held) {
        tapWhenReady("StartBonusGame", 60s);
        const int picked = pick(true);
        tapWhenReady("FinishBonus", 10s);
        // The result is shown a second after the collect, and credited a quarter of a second later.
        wait(1.5s);
        waitForCredit();
        EXPECT_EQ(shownWin(), shownBefore + picked) << screen();
        EXPECT_EQ(money(), held + picked);
    };

    enter(fresh);
    const Grid grid = cue(bonusWithLines);
    spin();
    waitFor("StartBonusGame", 60s);
    toItsResult(2 * linePay(grid), purse - 2 * stake + 2 * linePay(grid));

    for (const bool afterAPick : {false, true}) {
        SCOPED_TRACE(afterAPick ? "killed after a pick" : "killed on its start");
        const std::string left = killedAfter([&](std::string& note) {
            enter(fresh);
            const Grid won = cue(bonusWithLines);
            spin();
            waitFor("StartBonusGame", 60s);
            int shown = 2 * linePay(won);
            if (afterAPick) {
                tapWhenReady("StartBonusGame");
                shown += pick(false);
            }
            note = std::to_string(shown) + ' ' + std::to_string(money() + storedInt("coinsOwed"));
        });
        int shownBefore = 0, held = 0;
        std::istringstream(left) >> shownBefore >> held;
        EXPECT_EQ(money(), held);
        walkInto(Slots::FruitSlot);
        toItsResult(shownBefore, held);
    }
}

// A challenge's spins leave a newcomer's count at 0, so a game it won can wait for a player who has not spun yet.
TEST_F(UnplayedFeatures, ABonusGameOfferedAgainComesBeforeTheNewcomersIntroduction) {
    enter({{"CurrentSession", 0}, {"spinPoints", 0}, {"bonusOwedFruitSlot", 3}});
    tapWhenReady("StartBonusGame");
    waitFor(pickControl, 5s);
}

// A newcomer whose first visit begins with free games left by a closed game gets the introduction once they are
// over, even when the game is closed again in their middle and the free spins have raised the count of spins.
TEST_F(UnplayedFeatures, TheNewcomersIntroductionComesAfterTheFreeGamesThatPutItOff) {
    playFreeGamesCutShortForANewcomer();
    EXPECT_GT(storedInt("spinPoints"), 0);
    tap("FinishAll");
    tapWhenReady("B_buttonNext", 10s);
    EXPECT_TRUE(hasText("SPIN CHEST")) << screen();
    spin();
    restart();
    walkInto(Slots::FruitSlot);
    wait(5s);
    EXPECT_FALSE(hasControl("B_buttonNext")) << "the introduction came once";
}

// Auto-spin switched on during the free games that put the introduction off stops when the introduction comes, as at
// any lesson: no paid spin starts under its shade, and its Next leads the newcomer to the first spin by hand. After
// four free spins that paid spin would have been the fifth, and the power-up lesson would have come under the shade.
TEST_F(UnplayedFeatures, TheNewcomersIntroductionStopsAnAutoSpinLeftOnByTheFreeGamesThatPutItOff) {
    for (const int freeSpins : {2, 4}) {
        SCOPED_TRACE(freeSpins);
        enter({{"CurrentSession", 0}, {"spinPoints", 0}, {keys::freeGamesOwed(Slots::FruitSlot), freeSpins}});
        tapWhenReady("StartFreeGames");
        wait(0.5s);
        tap("TouchButtonAutoSpin");
        waitFor("FinishAll", 120s);
        const int spins = storedInt("spinPoints");
        tap("FinishAll");
        tapWhenReady("B_buttonNext", 10s);
        wait(3s);
        EXPECT_EQ(storedInt("spinPoints"), spins) << "no spin started under the introduction";
        EXPECT_FALSE(profile().AutoSpin());
        EXPECT_FALSE(hasControl("B_buttonNext")) << screen();
        ASSERT_TRUE(shows("Hand at the bets")) << screen();
        spin();
        EXPECT_EQ(storedInt("spinPoints"), spins + 1);
    }
}

// A touch of the character makes it say a word of encouragement a moment later. One asked for while the introduction
// is under way would take the introduction's place in the balloon, in its very frame if the two fall together, and
// the newcomer would never read the lesson of the spin chest: on the visit after free games that a kill cut short
// put it off, and on the first visit too.
TEST_F(UnplayedFeatures, TheNewcomersIntroductionAfterFreeGamesCutShortKeepsItsLineThroughTouchesOfTheCharacter) {
    playFreeGamesCutShortForANewcomer();
    tap("FinishAll");
    touchTheCharacterUntilNext();
}

TEST_F(UnplayedFeatures, TheNewcomersFirstIntroductionKeepsItsLineThroughTouchesOfTheCharacter) {
    enter({{"CurrentSession", 0}, {"spinPoints", 0}});
    touchTheCharacterUntilNext();
}

// A spin brought back beside a newcomer's count of 0, as the kill trial came to it, is played out before the
// introduction, as features offered again are: the introduction's blocker would cover the bonus game that the spin
// wins, and its Next is hidden with the machine's interface while the game is played. The introduction then comes
// once, and its Next leads on to the first paid spin.
TEST_F(UnplayedFeatures, TheNewcomersIntroductionWaitsForASpinBroughtBackAndComesOnce) {
    killedInASpinBesideANewcomer([](const Grid& g) { return has(symbol::Bonus, g) && !has(symbol::Free, g); });
    walkInto(Slots::FruitSlot);
    tapWhenReady("StartBonusGame", 20s);
    waitUntil([&] { return game().tap(pickControl), hasControl("FinishBonus"); }, 60s);
    tap("FinishBonus");
    tapWhenReady("B_buttonNext", 10s);
    wait(5s);
    EXPECT_FALSE(hasControl("B_buttonNext")) << "the introduction came again: " << screen();
    spin();
}

// One that wins nothing has no credit to wait for: the introduction comes as its reels stop, before the first paid
// spin.
TEST_F(UnplayedFeatures, TheNewcomersIntroductionComesAfterASpinBroughtBackThatWinsNothing) {
    killedInASpinBesideANewcomer([](const Grid& g) { return plain(g) && linePay(g) == 0; });
    walkInto(Slots::FruitSlot);
    waitFor("B_buttonNext", 10s);
    EXPECT_TRUE(hasText("SPIN CHEST")) << screen();
    tap("B_buttonNext");
    spin();
    EXPECT_EQ(storedInt("spinPoints"), 1);
}

// A spin brought back that wins coins ends with their count, and the introduction comes after it; a newcomer who
// hurries past the count with Spin gets the introduction then, before the first paid spin.
TEST_F(UnplayedFeatures, TheNewcomersIntroductionComesBeforeAPaidSpinThatHurriesPastTheWinOfASpinBroughtBack) {
    killedInASpinBesideANewcomer(wins);
    walkInto(Slots::FruitSlot);
    waitUntil([&] { return game().tap("B_Spin"), hasControl("B_buttonNext") || storedInt("spinPoints") > 0; }, 10s);
    EXPECT_EQ(storedInt("spinPoints"), 0) << "a paid spin came before the introduction: " << screen();
    waitFor("B_buttonNext", 10s);
    EXPECT_TRUE(hasText("SPIN CHEST")) << screen();
}

// The lines-bar chest that waits for a bonus game offered again opens as the game ends, just as the newcomer's
// introduction begins: the introduction's line is said beneath the chest, and is there once the chest is collected.
TEST_F(UnplayedFeatures, TheNewcomersIntroductionKeepsItsLineThroughAChestThatOpensOverIt) {
    enter({{"CurrentSession", 0},
           {"spinPoints", 0},
           {"bonusOwedFruitSlot", 3},
           {"linesUpdateRewardFruitSlot", 1},
           {"lineChestsOwedFruitSlot", 1}});
    tapWhenReady("StartBonusGame");
    waitUntil([&] { return game().tap(pickControl), hasControl("FinishBonus"); }, 60s);
    tap("FinishBonus");
    tapWhenReady("Collect", 10s);
    waitFor("B_buttonNext", 10s);
    EXPECT_TRUE(hasText("SPIN CHEST")) << screen();
}

}  // namespace
}  // namespace vellorin
