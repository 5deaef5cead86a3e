// A spin once paid for is settled: a kill while its reels turn leaves its stake taken and its result owed, and the
// next visit to its machine brings its reels back stopped on the grid that they would have shown.
#include <memory>
#include <optional>
#include <sstream>

#include "support/machine_journey.h"

namespace vellorin {
namespace {

class SpinInPlay : public MachineJourney {
protected:
    int held() { return money() + storedInt("coinsOwed"); }

    static std::string textOf(const Grid& grid) {
        std::string text;
        for (const auto& row : grid) {
            for (const std::string_view cell : row) text += std::string(cell) + ' ';
        }
        return text;
    }
    static Grid gridOf(std::istream& in) {
        Grid grid;
        for (auto& row : grid) {
            for (std::string_view& cell : row) {
                std::string identifier;
                in >> identifier;
                cell = *std::ranges::find(symbol::all, identifier);
            }
        }
        return grid;
    }
    // The reels that have stopped, by their symbols from the top; "-" for one that still turns.
    static std::string stoppedReels() {
        const Grid shown = onReels();
        std::string text;
        for (std::size_t reel = 0; reel < reelCount; ++reel) {
            if (machine().todasLasHileras[reel]->turning()) {
                text += "- ";
                continue;
            }
            for (std::size_t row = 0; row < rowCount; ++row) text += std::string(shown[row][reel]);
            text += ' ';
        }
        return text;
    }
    // In a machine that owes an older series of one free spin before a later one of `spins`: plays the older out and
    // answers what the first spin of the later shows once its reels stop.
    Grid firstSpinAfterTheOlderSeries(int spins) {
        tapWhenReady("StartFreeGames", 60s);
        EXPECT_TRUE(hasText("FREE GAMES 1")) << screen();
        tapWhenReady("FinishAll", 60s);
        tapWhenReady("StartFreeGames", 60s);
        EXPECT_TRUE(hasText("FREE GAMES " + std::to_string(spins))) << screen();
        const auto shown = std::make_shared<std::optional<Grid>>();
        machine().spinFinished.subscribe(machine(), [shown] {
            if (!*shown) *shown = onReels();
        });
        waitUntil([&] { return shown->has_value(); }, 60s);
        return **shown;
    }
    static std::string reelsOf(const Grid& grid, const std::string& stopped) {
        std::istringstream in(stopped);
        std::string text;
        for (std::size_t reel = 0; reel < reelCount; ++reel) {
            std::string seen;
            in >> seen;
            if (seen == "-") {
                text += "- ";
                continue;
            }
            for (std::size_t row = 0; row < rowCount; ++row) text += std::string(grid[row][reel]);
            text += ' ';
        }
        return text;
    }
};

struct PaidKill {
    const char* name;
    Seconds into;    // the spin, when the game is killed
    bool freeGames;  // the grid wins free games; else a bonus game
};

class PaidSpinKilled : public SpinInPlay, public testing::WithParamInterface<PaidKill> {};

// Killed at x2 from the frame that takes the stake to the moment its last reel slows: the stake stays taken, the
// restart pays nothing of the spin yet, and the next visit to Fruits shows the grid that the spin was to show, pays its
// lines at x2 and offers what its scatters won, at x2. A second restart pays nothing more.
TEST_P(PaidSpinKilled, ItsStakeIsSettledByItsOwnResultAtTheNextVisit) {
    const PaidKill kill = GetParam();
    const std::string left = killedAfter([&](std::string& note) {
        enter({{"Bet_", "2"}});
        const Grid grid = cue([&](const Grid& g) {
            return kill.freeGames ? has(symbol::Free, g) && !has(symbol::Bonus, g)
                                  : has(symbol::Bonus, g) && !has(symbol::Free, g) && linePay(g) > 0;
        });
        tapWhenReady("B_Spin");
        if (kill.into < 0s) {
            // The theme has had its turn on the grid, and the evaluation comes in the next frame.
            waitUntil([] { return !machine().reelsTurning(); });
            ASSERT_TRUE(profile().Spining());
        } else {
            wait(kill.into);
            ASSERT_TRUE(machine().reelsTurning());
        }
        note = textOf(grid);
    });
    std::istringstream in(left);
    const Grid grid = gridOf(in);
    const int staked = purse - 2 * stake;
    EXPECT_EQ(held(), staked);

    walkInto(Slots::FruitSlot);
    // Its reels land on its grid as a spin's land.
    EXPECT_TRUE(machine().reelsTurning());
    const std::string feature = kill.freeGames ? "StartFreeGames" : "StartBonusGame";
    waitFor(feature, 60s);
    // The spin has ended, as one played through ends before what it won is offered.
    EXPECT_FALSE(profile().Spining());
    EXPECT_EQ(textOf(onReels()), textOf(grid));
    const int settled = staked + 2 * linePay(grid);
    EXPECT_EQ(held(), settled);
    const std::string scatters = kill.freeGames ? "freeGamesOwedFruitSlot" : "bonusOwedFruitSlot";
    EXPECT_EQ(storedInt(scatters), CheckTotal(kill.freeGames ? symbol::Free : symbol::Bonus, grid));
    EXPECT_EQ(storedInt("featuresBetFruitSlot"), 2);

    restart();
    EXPECT_EQ(held(), settled);
    walkInto(Slots::FruitSlot);
    waitFor(feature, 60s);
    wait(2s);
    EXPECT_EQ(held(), settled);
    EXPECT_FALSE(hasText("YOU WON " + std::to_string(2 * linePay(grid)))) << screen();
}

INSTANTIATE_TEST_SUITE_P(, PaidSpinKilled,
                         testing::Values(PaidKill{"InTheFrameOfItsStake", 0s, false},
                                         PaidKill{"AtHalfASecond", 0.5s, false}, PaidKill{"AtTwoSeconds", 2s, false},
                                         PaidKill{"AtTwoAndAHalf", 2.5s, false},
                                         PaidKill{"AsItsLastReelSlows", 2.9s, false},
                                         PaidKill{"WhenItsReelsHaveStopped", -1s, false},
                                         PaidKill{"WinningFreeGamesAtTwoSeconds", 2s, true}),
                         [](const auto& row) { return std::string(row.param.name); });

// A challenge played in Fruits after the kill, and itself cut short, has left a bonus game at x1. The spin comes back
// first, pays at its own x2, and the challenge's game is offered after it, whether the spin won or lost, and also to a
// player who touches Spin as soon as it can be touched.
struct OwedAfter {
    const char* name;
    bool winning, hasty;
};

class SpinBeforeOwedFeatures : public SpinInPlay, public testing::WithParamInterface<OwedAfter> {};

TEST_P(SpinBeforeOwedFeatures, ComesBackFirstAndLeavesThemOwed) {
    const OwedAfter row = GetParam();
    const std::string left = killedAfter([&](std::string& note) {
        enter({{"Bet_", "2"}});
        const Grid grid = cue([&](const Grid& g) { return row.winning ? wins(g) : plain(g) && linePay(g) == 0; });
        tapWhenReady("B_Spin");
        wait(1s);
        note = textOf(grid);
    });
    std::istringstream in(left);
    const Grid grid = gridOf(in);
    prefs().setInt("bonusOwedFruitSlot", 3);
    prefs().setInt("featuresBetFruitSlot", 1);

    walkInto(Slots::FruitSlot);
    if (row.hasty) {
        waitUntil([&] { return game().tap("B_Spin"), hasControl("StartBonusGame"); }, 60s);
    } else {
        waitFor("StartBonusGame", 60s);
    }
    EXPECT_EQ(textOf(onReels()), textOf(grid));
    EXPECT_EQ(held(), purse - 2 * stake + 2 * linePay(grid));
    EXPECT_EQ(storedInt("bonusOwedFruitSlot"), 3);
    EXPECT_EQ(storedInt("featuresBetFruitSlot"), 1);
}

INSTANTIATE_TEST_SUITE_P(, SpinBeforeOwedFeatures,
                         testing::Values(OwedAfter{"Winning", true, false}, OwedAfter{"Losing", false, false},
                                         OwedAfter{"WinningToAHastyPlayer", true, true}),
                         [](const auto& row) { return std::string(row.param.name); });

class FreeSpinKilled : public SpinInPlay, public testing::WithParamInterface<Seconds> {};

// Killed with some of its reels stopped, the first of four free spins owed at x2 is played again after the restart on
// the same reels, pays once at x2 and strikes itself off; a second restart offers the three left.
TEST_P(FreeSpinKilled, ItIsPlayedAgainOnTheSameReels) {
    const std::string left = killedAfter([&](std::string& note) {
        enter({{"freeGamesOwedFruitSlot", 4}, {"featuresBetFruitSlot", 2}});
        tapWhenReady("StartFreeGames");
        waitUntil([] { return profile().Spining(); });
        wait(GetParam());
        ASSERT_TRUE(machine().reelsTurning());
        ASSERT_TRUE(hasText("FREE GAMES 4")) << screen();
        note = stoppedReels();
        ASSERT_NE(note.substr(0, 2), "- ");
    });
    // The game that the phone starts next draws from a seed of its own, unlike the one that starts at once.
    launch({.seed = 7});
    EXPECT_EQ(held(), purse);

    walkInto(Slots::FruitSlot);
    tapWhenReady("StartFreeGames");
    EXPECT_TRUE(hasText("FREE GAMES 4")) << screen();
    std::optional<Grid> shown;
    machine().spinFinished.subscribe(machine(), [&] {
        if (!shown) shown = onReels();
    });
    waitUntil([&] { return shown.has_value(); }, 60s);
    EXPECT_EQ(reelsOf(*shown, left), left);
    wait(0.5s);
    const int settled = purse + 2 * linePay(*shown);
    EXPECT_EQ(held(), settled);
    EXPECT_EQ(storedInt("freeGamesOwedFruitSlot"), 3);

    restart();
    EXPECT_EQ(held(), settled);
    walkInto(Slots::FruitSlot);
    tapWhenReady("StartFreeGames");
    EXPECT_TRUE(hasText("FREE GAMES 3")) << screen();
}

INSTANTIATE_TEST_SUITE_P(, FreeSpinKilled, testing::Values(2s, 2.5s), [](const auto& row) {
    return row.index == 0 ? std::string("AtTwoSeconds") : std::string("AtTwoAndAHalf");
});

// However often a free spin is killed while its reels turn, it counts once toward the spin chest: the bar at 3 is at 4
// once the first of four free spins owed has been played through after the kills, as it is after one played through.
TEST_F(SpinInPlay, AFreeSpinPlayedAgainAfterAKillCountsOnceOnTheBar) {
    for (const int kills : {1, 3}) {
        SCOPED_TRACE(std::to_string(kills) + " kills");
        for (int kill = 0; kill < kills; ++kill) {
            killedAfter([&](std::string&) {
                if (kill == 0) {
                    enter({{"freeGamesOwedFruitSlot", 4}, {"featuresBetFruitSlot", 2}, {"spinPoints", 3}});
                } else {
                    launch({.seed = 7u + static_cast<unsigned>(kill)});
                    walkInto(Slots::FruitSlot);
                }
                tapWhenReady("StartFreeGames");
                ASSERT_TRUE(hasText("FREE GAMES 4")) << screen();
                waitUntil([] { return profile().Spining(); });
                wait(1s);
                ASSERT_TRUE(machine().reelsTurning());
            });
        }
        walkInto(Slots::FruitSlot);
        tapWhenReady("StartFreeGames");
        EXPECT_TRUE(hasText("FREE GAMES 4")) << screen();
        bool ended = false;
        machine().spinFinished.subscribe(machine(), [&] { ended = true; });
        waitUntil([&] { return ended; }, 60s);
        EXPECT_EQ(storedInt("spinPoints"), 4);
        EXPECT_EQ(storedInt("freeGamesOwedFruitSlot"), 3);
    }
}

// A spin brought back while the machine owes an older series wins a series of its own, which is kept in a later
// record and played first; killed in its first free spin, that spin comes back on its grid once the older series,
// played before it after the restart, has moved the later record forward.
TEST_F(SpinInPlay, AFreeSpinOfASeriesKeptInALaterRecordComesBackOnItsGrid) {
    const std::string left = killedAfter([&](std::string& note) {
        enter({{"Bet_", "2"}});
        const Grid grid = cue([](const Grid& g) { return has(symbol::Free, g) && !has(symbol::Bonus, g); });
        tapWhenReady("B_Spin");
        wait(1s);
        note = std::to_string(CheckTotal(symbol::Free, grid));
    });
    const int spins = std::stoi(left);
    prefs().setInt("freeGamesOwedFruitSlot", 1);
    prefs().setInt("featuresBetFruitSlot", 1);
    wait(0.5s);
    const std::string reels = killedAfter([&](std::string& note) {
        launch({.seed = 5});
        walkInto(Slots::FruitSlot);
        // The spin's own series comes first.
        tapWhenReady("StartFreeGames", 60s);
        ASSERT_TRUE(hasText("FREE GAMES " + std::to_string(spins))) << screen();
        ASSERT_EQ(storedInt("freeGamesOwedFruitSlot1"), spins);
        waitUntil([] { return profile().Spining(); });
        wait(2s);
        ASSERT_TRUE(machine().reelsTurning());
        note = stoppedReels();
        ASSERT_NE(note.substr(0, 2), "- ");
    });
    launch({.seed = 9});
    walkInto(Slots::FruitSlot);
    const Grid shown = firstSpinAfterTheOlderSeries(spins);
    EXPECT_EQ(reelsOf(shown, reels), reels);
}

// A challenge played in a machine that owes a series keeps the series that it wins in a later record. Killed in the
// first free spin of that series, with some reels stopped, the game brings the challenge back and leaves the series
// to the next visit outside it, after the older one: the spin then comes back on those reels, once the older series has
// moved the later record forward, under its scenery (which may have turned any symbol wild).
TEST_F(SpinInPlay, AFreeSpinOfAChallengesSeriesPlayedLaterOutsideItComesBackOnItsGrid) {
    PreferenceMap stored{{"CurrentSession", 5},
                         {"ChallengeCurrentSession", 3},
                         {"Wanda", 1},
                         {"MainCharacter", "Wanda"},
                         {"money", 100000}};
    for (const MachineRow& row : machines) {
        stored.insert({{keys::freeGamesOwed(row.slot), 1}, {keys::featuresBet(row.slot), 1}});
    }
    // The machine, the spins of the series, and each reel seen at rest by its symbols from the top ("-" for one that
    // still turns).
    const std::string left = killedAfter([&](std::string& note) {
        launch({.prefs = stored});
        tapWhenReady("OpenChallenges");
        tapWhenReady("AceptTheChallenge");
        profile().challenges->currentChallengeMoneyGoal = 10000000;
        tapWhenReady("StarChallenge");
        waitFor("B_Spin");
        const Grid grid = cue([](const Grid& g) { return has(symbol::Free, g) && !has(symbol::Bonus, g); });
        spin();
        tapWhenReady("StartFreeGames", 60s);
        waitUntil([] { return profile().Spining(); });
        wait(2s);
        ASSERT_TRUE(machine().reelsTurning());
        ASSERT_EQ(storedInt(keys::freeGamesOwed(profile().currentSlot, 1)), CheckTotal(symbol::Free, grid));
        note = std::to_string(static_cast<int>(profile().currentSlot)) + " " +
               std::to_string(CheckTotal(symbol::Free, grid)) + " ";
        const Grid shown = onReels();
        for (std::size_t reel = 0; reel < reelCount; ++reel) {
            for (std::size_t row = 0; row < rowCount; ++row) {
                note += machine().todasLasHileras[reel]->turning() ? "-" : std::string(shown[row][reel]);
                note += ' ';
            }
        }
        ASSERT_FALSE(machine().todasLasHileras[0]->turning());
    });
    std::istringstream seen(left);
    int slotNumber = 0, spins = 0;
    seen >> slotNumber >> spins;
    const auto slot = static_cast<Slots>(slotNumber);

    // The challenge comes back, and is lost at its last spin.
    waitFor("B_Spin", 60s);
    wait(80.5s);
    ASSERT_TRUE(hasText("LAST SPIN!")) << screen();
    cue([](const Grid& g) { return plain(g) && linePay(g) == 0; });
    spin();
    waitUntil([&] { return hasControl("B_ExitChallenge"); });
    tap("B_ExitChallenge");
    tapWhenReady("CloseChallenges");

    walkInto(slot);
    const Grid shown = firstSpinAfterTheOlderSeries(spins);
    for (std::size_t reel = 0; reel < reelCount; ++reel) {
        for (std::size_t row = 0; row < rowCount; ++row) {
            std::string was;
            seen >> was;
            const std::string_view is = shown[row][reel];
            if (was != "-" && is != symbol::Wild) {
                EXPECT_EQ(is, was) << "reel " << reel + 1 << ", row " << row + 1;
            }
        }
    }
}

}  // namespace
}  // namespace vellorin
