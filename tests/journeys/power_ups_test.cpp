/*
 * These journeys play spins on cued grids and use power-ups and the extra power on them, then
 * compare the reels, the coins and the stored stock with what the same change to the grid should
 * give. The helpers of the first fixture carry most tests: one enters a slot, one plays a cued
 * losing spin and returns its grid, and one waits until the evaluation has been credited. The
 * second fixture builds on it and starts a session at a chosen spin, so that the lesson's hands
 * can be followed. Tests that kill the game rely on stored preferences alone to carry the state
 * into the next start.
 */
#include "platform/random.h"
#include "progression/chests/bar.h"
#include "progression/chests/manager_chest.h"
#include "support/machine_journey.h"

namespace vellorin {
namespace {

using testing::Contains;

constexpr auto swapButton = "SpendThis(1)", wildButton = "SpendThis(2)", reelButton = "SpendThis(3)";

// Cards are numbered down each reel, three to a reel, so card(2, 1) is number 7 and card(4, 2) is
// number 14. The arguments run reel first, whereas a Grid is indexed row first: card(2, 1) is
// g[1][2].
std::string card(int reel, int row) {
    return "TocasteEstaCarta(" + std::to_string(reel * 3 + row) + ")";
}

bool loses(const Grid& grid) {
    return plain(grid) && linePay(grid) == 0;
}

// On Paris, whose scenery stays dark for the first nine spins, with a character who carries all three power-ups.
class PowerUpsInPlay : public MachineJourney {
protected:
    // The insert adds only keys that the caller has not given, so a test can override the
    // character.
    void arrive(PreferenceMap stored = {}, Slots slot = Slots::ParisFranceSlot) {
        stored.insert({{"Carlotta", 1}, {"MainCharacter", "Carlotta"}});
        enter(stored, slot);
        waitFor(reelButton);
    }
    // Outlasts any offer of the extra power.
    Grid lose(const std::function<bool(const Grid&)>& wanted = loses) {
        // The cued grid is returned so that a test can work out the expected win from it. The
        // stake of this spin is already gone from the money when the call returns.
        const Grid grid = cue(wanted);
        spin();
        wait(1.1s);
        return grid;
    }
    // Plays at least one spin and returns while the offer is still open, unlike lose(), which
    // waits it out. An offer left from before the call does not count, because the check comes
    // after the spin.
    void loseUntilOffered() {
        do {
            cue(loses);
            spin();
        } while (!hasControl("B_ExtraPower"));
    }
    // The evaluation comes half a second after the last touch, so the wait must be longer than
    // that. Waiting for the credit at once could find nothing pending and return too early.
    void settle() {
        wait(0.6s);
        waitForCredit();
    }
    // The last card, number 14, stands for the whole set of cards.
    bool choosing() { return hasControl(card(4, 2)); }
    int wilds() { return storedInt("ponerUnWild", 3); }
    // The order is wild, swap, reel, and the expected arrays in the tests follow it. A power-up
    // with nothing stored counts as 3.
    std::array<int, 3> stock() { return {wilds(), storedInt("intercambiarSimbolos", 3), storedInt("moverColumna", 3)}; }
};

// The cases share one visit, so the expected stock adds up: the swap starts from {2, 3, 3} and
// leaves {2, 2, 3}.
TEST_F(PowerUpsInPlay, EachRewritesTheGridIsSpentOnceAndPaysWhatItMakes) {
    const struct {
        const char* button;
        std::vector<std::string> touches;
        void (*rewrite)(Grid&);
        std::array<int, 3> left;
    } cases[]{
        {wildButton, {card(2, 1)}, [](Grid& g) { g[1][2] = symbol::Wild; }, {2, 3, 3}},
        {swapButton, {card(2, 0), card(4, 1)}, [](Grid& g) { std::swap(g[0][2], g[1][4]); }, {2, 2, 3}},
        {reelButton, {card(1, 2)}, [](Grid& g) { g[0][1] = g[1][1] = g[2][1] = symbol::Wild; }, {2, 2, 2}},
    };
    arrive();
    for (const auto& each : cases) {
        // The grid is taken by value, so the rewrite changes a copy and the cued grid stays
        // available for comparison.
        const auto rewritten = [&](Grid grid) { return each.rewrite(grid), grid; };
        // The grid must lose as it stands and win once rewritten. Without the second condition the
        // expected win could be 0, and the money check would pass even if nothing were paid.
        const Grid grid = lose([&](const Grid& g) { return loses(g) && linePay(rewritten(g)) > 0; });
        const int before = money(), points = profile().SpinPoints();
        EXPECT_FALSE(choosing());
        tap(each.button);
        for (const auto& touch : each.touches) tap(touch);

        // Until the evaluation nothing gets in: no card, no spin, no way out.
        EXPECT_FALSE(choosing() || hasControl("B_backScene"));
        // Each poll that finds no counting up presses spin through the machine itself, since the
        // control may be out of reach. The unchanged spin points then show that none of those
        // presses started a spin.
        waitUntil([&] { return GameData::data->countingUp() || (machine().B_Spin(), false); });
        EXPECT_EQ(profile().SpinPoints(), points);
        settle();
        EXPECT_EQ(onReels(), rewritten(grid)) << each.button;
        EXPECT_EQ(money(), before + linePay(rewritten(grid))) << each.button;
        EXPECT_EQ(stock(), each.left);
        EXPECT_FLOAT_EQ(GameData::data->spinBar->bar->fillAmount, static_cast<float>(points) / 25);

        tap(each.button);
        EXPECT_FALSE(choosing()) << "the grid has won";
    }
}

// A power-up is charged in the frame that stores what its grid wins, so a kill on either side of it keeps both or
// neither: never the charge without the win.
TEST_F(PowerUpsInPlay, AKillAroundItsEvaluationKeepsTheChargeAndTheWinTogether) {
    const struct {
        const char* button;
        std::vector<std::string> touches;
        void (*rewrite)(Grid&);
        const char* stock;
    } cases[]{
        {wildButton, {card(2, 1)}, [](Grid& g) { g[1][2] = symbol::Wild; }, "ponerUnWild"},
        {swapButton, {card(2, 0), card(4, 1)}, [](Grid& g) { std::swap(g[0][2], g[1][4]); }, "intercambiarSimbolos"},
        {reelButton, {card(1, 2)}, [](Grid& g) { g[0][1] = g[1][1] = g[2][1] = symbol::Wild; }, "moverColumna"},
    };
    for (const auto& each : cases) {
        // Frames after the last touch's release; the evaluation is asked for half a second after the touch.
        for (const int frames : {28, 29, 30, 31, 32}) {
            SCOPED_TRACE(testing::Message() << each.button << " killed " << frames << " frames after the touch");
            // Each round starts from an empty folder, so the stock is 3 again and the check for 3
            // or 2 left holds whatever the previous kill stored.
            std::filesystem::remove_all(dataFolder());
            const std::string had = killedAfter([&](std::string& note) {
                arrive();
                const auto rewritten = [&](Grid grid) { return each.rewrite(grid), grid; };
                const Grid grid = lose([&](const Grid& g) { return loses(g) && linePay(rewritten(g)) > 0; });
                // Coins won may be in the purse or still owed at the moment of the kill, so the
                // two are added here and again after the restart. The note is how both numbers
                // outlive the kill.
                note =
                    std::to_string(money() + storedInt("coinsOwed")) + " " + std::to_string(linePay(rewritten(grid)));
                tap(each.button);
                for (const auto& touch : each.touches) tap(touch);
                game().step(frames);
            });
            std::istringstream before(had);
            int coins = 0, win = 0;
            before >> coins >> win;
            ASSERT_GT(win, 0);
            wait(1s);
            const int now = money() + storedInt("coinsOwed"), left = storedInt(each.stock, 3);
            // With 900 coins before and a win of 40, either 3 left with 900 or 2 left with 940
            // passes. A stock of 2 with 900 coins, or of 3 with 940, fails.
            EXPECT_TRUE((left == 3 && now == coins) || (left == 2 && now == coins + win))
                << left << " left, " << now - coins << " coins of " << win << " won";
        }
    }
}

// A paid spin at x2 killed while its reels turn comes back losing, and the total of a series owed at x1 is shown and
// collected after it, setting the bet of the features. A wild then put on the spin's grid pays at the x2 that the spin
// paid, not at the series' bet.
TEST_F(PowerUpsInPlay, AWildOnASpinBroughtBackPaysAtItsBetAfterTheFeaturesOwedBehindIt) {
    const auto rewrite = [](Grid grid) { return grid[1][2] = symbol::Wild, grid; };
    const int won = std::stoi(killedAfter([&](std::string& note) {
        arrive({{"Bet_", "2"}});
        // The winning rewrite is part of the search, so the pay put in the note is above zero and
        // tells the two bets apart later.
        const Grid grid = cue([&](const Grid& g) { return loses(g) && linePay(rewrite(g)) > 0; });
        tapWhenReady("B_Spin");
        wait(1s);
        // The kill has to fall while the reels turn. A spin that had already stopped would leave a
        // different state behind.
        ASSERT_TRUE(machine().reelsTurning());
        note = std::to_string(linePay(rewrite(grid)));
    }));
    ASSERT_GT(won, 0);
    // The bet of 2 was paid before the kill, so two stakes are missing from the purse and nothing
    // is owed yet.
    const int staked = purse - 2 * stake;
    EXPECT_EQ(money() + storedInt("coinsOwed"), staked);
    // The owed series is written after the kill and before walking in, so the slot finds both it
    // and the unfinished spin.
    prefs().setInt(keys::freeGamesWon(Slots::ParisFranceSlot), 745);
    prefs().setInt(keys::featuresBet(Slots::ParisFranceSlot), 1);

    walkInto(Slots::ParisFranceSlot);
    tapWhenReady("FinishAll", 60s);
    wait(1.5s);
    waitForCredit();
    // The series' total was paid as it was won, and is only shown.
    EXPECT_EQ(money(), staked);
    tapWhenReady(wildButton);
    tap(card(2, 1));
    settle();
    EXPECT_EQ(onReels()[1][2], symbol::Wild);
    // linePay gives the win at x1. A win of 50 must therefore add 100; the series' bet would add
    // only 50.
    EXPECT_EQ(money(), staked + 2 * won);
}

// So do the extra power's wilds, touched as the spin brought back offers it, before the series' total is shown.
TEST_F(PowerUpsInPlay, TheExtraPowerOnASpinBroughtBackPaysAtItsBetAfterTheFeaturesOwedBehindIt) {
    killedAfter([&](std::string&) {
        arrive({{"Bet_", "2"}});
        // A grid that a wild on any of several cells makes win.
        cue([](const Grid& g) {
            // Tries a wild on each cell in turn and counts the cells that turn the grid into a
            // win. At least five are asked for, so that a wild on a drawn cell has a fair chance
            // of winning.
            int winning = 0;
            for (std::size_t row = 0; row < rowCount; ++row) {
                for (std::size_t reel = 0; reel < reelCount; ++reel) {
                    Grid wild = g;
                    wild[row][reel] = symbol::Wild;
                    winning += linePay(wild) > 0;
                }
            }
            return loses(g) && winning >= 5;
        });
        tapWhenReady("B_Spin");
        wait(1s);
        ASSERT_TRUE(machine().reelsTurning());
    });
    const int staked = purse - 2 * stake;
    // The stored spin is copied before the loop, because each start plays it out and the next one
    // needs it again.
    const std::string spin = storedText(keys::spinInPlay(Slots::ParisFranceSlot));
    ASSERT_FALSE(spin.empty());

    // The offer is drawn for half of the losing spins, and its wild lands on a cell of its own drawing: the first
    // start whose wild makes a win is the one played, each on the spin as the kill left it.
    int won = 0;
    for (std::uint64_t seed = 1; won == 0; ++seed) {
        ASSERT_LT(seed, 60u) << "no start offered the extra power with a winning wild";
        launch({.prefs = {{keys::spinInPlay(Slots::ParisFranceSlot), spin},
                          {keys::freeGamesWon(Slots::ParisFranceSlot), 745},
                          {keys::featuresBet(Slots::ParisFranceSlot), 1}},
                .seed = seed});
        walkInto(Slots::ParisFranceSlot);
        // Whichever control comes first ends the wait. If it is the series' total, no offer was
        // drawn, the tap below finds no control and the next seed is tried.
        waitUntil([&] { return hasControl("B_ExtraPower") || hasControl("FinishAll"); }, 60s);
        if (!game().tap("B_ExtraPower")) continue;
        // Two more touches, two frames apart, make three in all, so up to three wilds can land
        // before the evaluation.
        for (int touch = 1; touch < 3; ++touch) game().step(2), game().tap("B_ExtraPower");
        wait(0.6s);
        // Read after the evaluation has run. A result of 0 means that the wilds made no win, and
        // the loop goes on with another start.
        won = linePay(onReels());
    }
    tapWhenReady("FinishAll", 60s);
    wait(1.5s);
    waitForCredit();
    EXPECT_EQ(money(), staked + 2 * won);
}

TEST_F(PowerUpsInPlay, TheOneUsedIsSpentEvenWhenTheThemeThenMakesAWild) {
    arrive({}, Slots::EgiptianSlot);
    // The scarab has lit its cell, so reading the grid again turns it wild.
    lose([](const Grid& g) { return loses(g) && g[0][4] == symbol::Uva; });
    tap(swapButton);
    // Swapping a card with itself leaves the grid as it was, so the wild found afterwards can only
    // come from the theme's second reading. The swap is charged all the same.
    tap(card(0, 0));
    tap(card(0, 0));
    settle();
    EXPECT_EQ(onReels()[0][4], symbol::Wild);
    EXPECT_EQ(stock(), (std::array{3, 2, 3}));
}

TEST_F(PowerUpsInPlay, CancellingOrSpinningOnDropsTheChoiceAndItsFirstCard) {
    arrive();
    const Grid grid = lose();
    for (const bool byKey : {false, true}) {
        tap(swapButton);
        // The flag serves as the reel number: the first round touches card 0 and leaves by the
        // cancel button, the second touches card 3 and leaves by the back key.
        tap(card(byKey, 0));
        byKey ? back() : tap("B_Cancel");
        EXPECT_FALSE(choosing());
    }
    tap(swapButton);
    // If a card from a cancelled choice were remembered, this touch would complete a swap and the
    // grid would change.
    tap(card(3, 1));
    EXPECT_EQ(onReels(), grid);

    tap("B_Spin");
    EXPECT_FALSE(choosing() || hasControl("B_Cancel"));
    tap(swapButton);
    EXPECT_FALSE(choosing());
    wait(0.6s);
    EXPECT_TRUE(hasText("you will be able to use the power up"));
    EXPECT_EQ(stock(), (std::array{3, 3, 3}));
}

TEST_F(PowerUpsInPlay, ARefillCostsItsDiamondsAndStartsTheChoiceOnlyOnALosingGrid) {
    arrive({{"ponerUnWild", 0},
            {"moverColumna", 0},
            {"intercambiarSimbolos", -4},
            {"powerUp1Maximum", 5},
            {"diamond", 60}});
    // The refill is bought while the reels turn, so it is paid for but opens no choice. The same
    // purchase on the stopped, losing grid below opens it at once.
    cue(loses);
    tap("B_Spin");
    tap(reelButton);
    tap("B_TryToBuyPowerUp");
    EXPECT_FALSE(choosing());
    EXPECT_EQ(storedText("diaryGoal4"), "forPay");

    waitForStop();
    wait(1.1s);
    tap(wildButton);
    tapWhenReady("B_ShowedVideo");
    wait(2s);
    tap("B_TryToBuyPowerUp");
    EXPECT_TRUE(choosing());
    // The reel's refill costs 30 and the wild's 15, which leaves 15 of the 60.
    EXPECT_EQ(storedInt("diamond"), 60 - 30 - 15) << "no half price without the passport";

    tap(swapButton);
    // Earlier events are taken out first, so the refusing sound must come from the purchase that
    // follows.
    game().takeEvents();
    tap("B_TryToBuyPowerUp");
    EXPECT_THAT(recorded().sounds, Contains("itCanNot"));
    EXPECT_TRUE(hasControl("B_TryToBuyPowerUp"));
    EXPECT_EQ(storedInt("diamond"), 15);
    // The wild fills up to its stored maximum of 5 and the reel to the default 3. The refused swap
    // keeps its negative stock.
    EXPECT_EQ(stock(), (std::array{5, -4, 3}));
}

TEST_F(PowerUpsInPlay, AVipHalvesThePriceOncePerOpening) {
    arrive({{"ponerUnWild", 0}});
    profile().SetVIPPasaporte(true);
    // Closing in the middle of the halving neither keeps the discount nor jams the pop-up.
    for (const Seconds pause : {0.1s, 0.7s}) {
        // The two pauses close the pop-up at different moments of the halving. The full price of
        // 15 must show again when it is reopened.
        tap(wildButton);
        tapWhenReady("B_ShowedVideo");
        wait(pause);
        back();
    }
    tap(wildButton);
    wait(2s);
    EXPECT_THAT(game().texts(), Contains("15"));

    tap("B_ShowedVideo");
    tap("B_TryToBuyPowerUp");
    // The purchase is tapped while the halving is still running and must not go through.
    EXPECT_EQ(wilds(), 0);
    wait(1.3s);
    EXPECT_FALSE(hasControl("B_ShowedVideo"));
    // Nor does a chest that comes and goes bring a second halving.
    ManagerChest::instance->PayChest(Chests::LineChest);
    ManagerChest::instance->FinishChest(false);
    wait(1s);
    EXPECT_FALSE(hasControl("B_ShowedVideo"));
    tap("B_TryToBuyPowerUp");
    // Half of 15 is taken in whole diamonds, so the price is 7.
    EXPECT_EQ(profile().Diamond(), tuning::startingDiamonds - 7);
    EXPECT_EQ(wilds(), 3);
}

TEST_F(PowerUpsInPlay, TheExtraPowerPutsUpToThreeFreeWildsAndAllAreEvaluatedOnce) {
    for (const int framesBetween : {0, 8, 13, 14, 26, 27, 28, 29, 40}) {
        // The rounds share their storage, so the money and the coins owed are set back before each
        // one.
        arrive({{"money", purse}, {"coinsOwed", 0}}, Slots::FruitSlot);
        loseUntilOffered();
        const int before = money(), points = profile().SpinPoints();
        game().takeEvents();
        // Five touches are two more than the wilds allowed, which puts the upper limit to the
        // test.
        for (int touch = 0; touch < 5; ++touch) {
            game().tap("B_ExtraPower");
            game().step(framesBetween);
        }
        settle();
        const auto put = std::ranges::count(recorded().sounds, "light02");
        // The sound is counted once for each wild put. Gaps of up to 8 frames must fit all three
        // in before the evaluation; with longer gaps it may come after the first.
        EXPECT_GE(put, framesBetween <= 8 ? 3 : 1) << framesBetween;
        EXPECT_LE(put, 3) << framesBetween;
        // The final grid is paid once. An evaluation for each wild would add the earlier wins as
        // well.
        EXPECT_EQ(money(), before + linePay(onReels())) << framesBetween;
        EXPECT_EQ(profile().SpinPoints(), points);
        EXPECT_EQ(wilds(), 3);
    }
}

// Once the extra power's own evaluation has run, touches on its fading button put no wild, not even while a
// power-up's evaluation is pending.
TEST_F(PowerUpsInPlay, TheFadingExtraPowerPutsNoWildAfterItsEvaluation) {
    arrive({}, Slots::FruitSlot);
    // The extra power's own wild may have made a win, and a grid that has won opens no choice.
    // Such a round is settled and another offer is sought.
    for (;;) {
        loseUntilOffered();
        tap("B_ExtraPower");
        wait(0.6s);
        if (game().tap(wildButton) && choosing()) break;
        settle();
    }
    ASSERT_TRUE(hasControl("B_ExtraPower"));
    game().takeEvents();
    tap(card(2, 1));
    tap("B_ExtraPower");
    tap("B_ExtraPower");
    settle();
    // Only the power-up's own wild may sound here, since the events were cleared after the extra
    // power's evaluation.
    EXPECT_EQ(std::ranges::count(recorded().sounds, "light02"), 1);
    EXPECT_EQ(wilds(), 2);
    EXPECT_EQ(onReels()[1][2], symbol::Wild);
}

TEST_F(PowerUpsInPlay, AnOfferRunsOutAfterASecondOrEndsWithTheNextSpin) {
    arrive({}, Slots::FruitSlot);
    loseUntilOffered();
    // An open offer blocks the power-ups. The same tap after it has run out opens the choice.
    tap(wildButton);
    EXPECT_FALSE(choosing());
    wait(1s);
    EXPECT_FALSE(hasControl("B_ExtraPower"));
    tap(wildButton);
    EXPECT_TRUE(choosing());

    loseUntilOffered();
    tap("B_Spin");
    EXPECT_FALSE(hasControl("B_ExtraPower"));
    // This outlasts the second that an offer stays, so it is the turning reels that keep the
    // choice shut below.
    wait(1.2s);
    ASSERT_TRUE(profile().Spining());
    tap(wildButton);
    EXPECT_FALSE(choosing());
}

TEST_F(PowerUpsInPlay, ACharacterShowsOnlyTheButtonsOfItsQuality) {
    // Entered without the stored character that arrive() supplies, so the default one is on stage.
    enter();
    wait(4s);
    EXPECT_TRUE(hasControl(wildButton));
    EXPECT_FALSE(hasControl(swapButton) || hasControl(reelButton));
}

// ---- The lesson

class Lesson : public PowerUpsInPlay {
protected:
    static constexpr auto buttonHand = "Hand at the power-up", cardHand = "Hand at the card/Hand";

    void playSpin(int session, int number, PreferenceMap stored = {}) {
        // Sessions are stored from 0 and the points count finished spins, so session 2, spin 5 is
        // stored as 1 and 4. Entries given by the caller are kept, which lets a test start with no
        // wilds.
        stored.insert({{"CurrentSession", session - 1}, {"spinPoints", number - 1}, {"ponerUnWild", 3}});
        enter(stored, Slots::ParisFranceSlot);
        spin();
    }
    void follow(const char* hand) {
        waitUntil([&] { return shows(hand); }, 3s);
        wait(0.7s);
        // The touch goes to the hand's own position and not to a named control, so a misplaced
        // hand fails the test. The hand must be gone as soon as the touch has been made.
        game().touch(engine().find(hand)->worldPosition().xy());
        EXPECT_FALSE(shows(hand)) << hand;
    }
    // A missing spin button counts as guidance too, because the lesson takes it away while it
    // leads the player.
    bool guided() { return shows(buttonHand) || shows(cardHand) || shows("Darkening") || !hasControl("B_Spin"); }
};

TEST_F(Lesson, TheHandsLeadToAWinInEveryTeachingSpin) {
    for (int session = 1; session <= 4; ++session) {
        for (const int number : {5, 10}) {
            SCOPED_TRACE(testing::Message() << "session " << session << ", spin " << number);
            playSpin(session, number);
            const int before = money();
            EXPECT_FALSE(hasControl("B_Spin") || hasControl("B_ExtraPower"));
            follow(buttonHand);
            EXPECT_TRUE(hasText("You can use mi power up"));
            follow(cardHand);
            settle();
            EXPECT_GE(linePay(onReels()), stake);
            EXPECT_EQ(money(), before + linePay(onReels()));
            EXPECT_EQ(wilds(), 2);
            EXPECT_FALSE(guided());
        }
    }
}

TEST_F(Lesson, WithNoWildsLeftItLeadsThroughTheRefillOrLetsThePlayerGo) {
    playSpin(2, 5, {{"ponerUnWild", 0}});
    follow(buttonHand);
    follow("Hand at the refill");
    follow(cardHand);
    settle();
    // The refill brings the stock to 3 and the lesson's wild takes one.
    EXPECT_EQ(wilds(), 2);

    // With 14 diamonds the player is one short of the wild's price of 15, so no hand may lead to
    // the refill, and going back must end the lesson.
    playSpin(2, 5, {{"ponerUnWild", 0}, {"diamond", 14}});
    follow(buttonHand);
    wait(1s);
    EXPECT_FALSE(shows("Hand at the refill"));
    back();
    EXPECT_FALSE(guided());
}

TEST_F(Lesson, TouchesOutOfTurnNeitherStartItNorUseUpItsSteps) {
    enter({{"CurrentSession", 1}, {"spinPoints", 5}}, Slots::ParisFranceSlot);
    tapWhenReady(wildButton);
    EXPECT_FALSE(guided()) << "the count stands at 5, but that spin is long gone";

    // With 9 points the next spin is the tenth, a teaching one. The tap on the wild during the
    // spin must not use up the lesson's first step.
    profile().SetSpinPoints(9);
    tap("B_Spin");
    tap(wildButton);
    waitForStop();
    follow(buttonHand);
    EXPECT_TRUE(shows(cardHand));
    // Spinning on at the card step drops the lesson, and it must not come back at the stop.
    tap("B_Spin");
    waitForStop();
    wait(1s);
    EXPECT_FALSE(guided());
}

TEST_F(Lesson, FromTheThirdSessionOnAVisitTeachesOnce) {
    playSpin(3, 5);
    waitUntil([] { return shows(buttonHand); });
    // The next spin would be the tenth, which teaches as well, but this visit has already had its
    // lesson.
    profile().SetSpinPoints(9);
    spin();
    wait(1.1s);
    EXPECT_FALSE(guided());
}

// A lesson keeps the extra power off its stage, and the next offer that is drawn is shown all the same.
TEST_F(Lesson, AnOfferThatALessonKeptAwayDoesNotSilenceTheNext) {
    // The reels have stopped and nothing else is drawn before the offer.
    const auto drawAnOfferOnTheStop = [this] {
        waitUntil([] { return !machine().reelsTurning(); });
        // Looks for the first seed whose first draw is 2 or more, which is a draw that makes an
        // offer. A fresh generator with that seed then replaces the engine's, so the offer's draw
        // is the first one taken from it.
        std::uint64_t seed = 1;
        while (Random(seed).range(0, 4) < 2) ++seed;
        engine().random() = Random(seed);
    };
    enter({{"CurrentSession", 2}, {"spinPoints", 4}, {"ponerUnWild", 3}}, Slots::ParisFranceSlot);
    tapWhenReady("B_Spin");
    drawAnOfferOnTheStop();
    waitForStop();
    EXPECT_FALSE(hasControl("B_ExtraPower"));
    follow(buttonHand);
    follow(cardHand);
    settle();

    const GridList& script = SpecificResult::instance->sessionList();
    // Only entries 6 to 9 are searched, which keeps clear of the teaching spins 5 and 10.
    const auto losing =
        std::find_if(script.begin() + 6, script.begin() + 10, [](const Grid* grid) { return loses(*grid); });
    ASSERT_NE(losing, script.begin() + 10);
    // The points are set one below the entry, since the spin itself adds one: for entry 7 they are
    // set to 6.
    profile().SetSpinPoints(static_cast<int>(losing - script.begin()) - 1);
    tapWhenReady("B_Spin");
    drawAnOfferOnTheStop();
    waitForStop();
    EXPECT_TRUE(hasControl("B_ExtraPower"));
}

TEST_F(Lesson, OnAGridThatHasWonItPaysOnlyTheDifference) {
    for (const int reel : {2, 4}) {
        enter({{"CurrentSession", 2}, {"spinPoints", 4}, {"money", purse}}, Slots::ParisFranceSlot);
        tap("B_Spin");
        // As a theme would, on the stop.
        machine().todasLasHileras.back()->SrollAllHilerasFinished.clear();
        waitUntil([] { return !machine().reelsTurning(); });
        // Symbols added on the first three reels give the grid a win of its own before the
        // lesson's wild is put.
        for (int first = 0; first < 3; ++first) machine().AddWinnerExtras(first, 0, symbol::K);
        machine().CheckExternal();

        tapWhenReady(wildButton);
        tap(card(reel, 1));
        settle();
        // If the grid paid 20 on the stop and is worth 50 with the wild, the wild adds 30. Paying
        // the full 50 on top would leave the player with 70.
        EXPECT_EQ(money(), purse - stake + linePay(machine().ConverAllHilerastoMatrix()));
        tap(wildButton);
        EXPECT_FALSE(choosing() || hasControl("B_ExtraPower"));
    }
}

TEST_F(Lesson, FreeGamesOnATeachingSpinTakeItsPlace) {
    enter({{"CurrentSession", 0}, {"spinPoints", 4}}, Slots::ParisFranceSlot);
    tap("B_Spin");
    GameData::data->SalioTirosGratis(5);
    tapWhenReady("StartFreeGames");
    bool darkened = false;
    // The darkening is looked for on each poll and remembered, so one that comes and goes during
    // the series is still noticed.
    waitUntil([&] { return darkened |= shows("Darkening"), hasControl("FinishAll"); }, 600s);
    // The 4 stored points, the paid spin and the five free games make 10, so the count passes both
    // teaching numbers without a lesson.
    EXPECT_EQ(profile().SpinPoints(), 10);
    EXPECT_FALSE(darkened);
    EXPECT_TRUE(shows(wildButton));
}

}  // namespace
}  // namespace vellorin
