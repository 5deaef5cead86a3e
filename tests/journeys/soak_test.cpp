// Short, seeded runs of the trials in tools/soak. build/soak runs them at length.
#include <gtest/gtest.h>

#include "playtest/temp_folder.h"
#include "progression/chests/characters_chest.h"
#include "progression/chests/line_chest.h"
#include "progression/chests/spin_chest.h"
#include "progression/chests/spin_points.h"
#include "progression/goals/slot_goals_data.h"
#include "results/grid.h"
#include "slot/bonus/bonus.h"
#include "slot/game_data.h"
#include "slot/spin.h"
#include "soak/player.h"
#include "soak/trials.h"

namespace vellorin::soak {
namespace {

TEST(Soak, APlayerGoesFromTheFirstLaunchPastSessionTwentyThroughAllSixMachines) {
    Coverage coverage;
    playCareer(1, coverage);
    EXPECT_GE(coverage.paidSpins, 400);
    EXPECT_EQ(coverage.taps["b_TouchingDebugMode"], 0);
}

// The game killed after each frame that commits, and the frame before it, around what each journey is about, and
// started again on what it stored. Here that leaves out the frames in which a spin is in play, from its stake to the
// end of its evaluation, and the timed bonus games; build/soak sweeps every frame of every journey.
TEST(Soak, AKillAtAnyFrameOfAJourneyLosesNothing) {
    const std::vector<std::string_view> names = sweptJourneys();
    Sweep sweep;
    Coverage coverage;
    const std::vector<std::string_view> journeys{"lines",           "bonus-fruits", "wild",           "swap",
                                                 "wild-reel",       "extra-power",  "free-games",     "spin-chest",
                                                 "character-chest", "line-bought",  "goal-collected", "level-up",
                                                 "store-purchase",  "max-chest-a",  "max-chest-b",    "max-chest-c"};
    for (const std::string_view journey : journeys) {
        const auto index = static_cast<std::size_t>(std::ranges::find(names, journey) - names.begin());
        try {
            playSwept(index, SweepAt::heart, sweep, coverage);
        } catch (const Fault& fault) {
            ADD_FAILURE() << fault.what();
        }
    }
    EXPECT_EQ(sweep.journeys, static_cast<int>(journeys.size()));
    EXPECT_GE(sweep.kills, 80);
}

// Seeds of each age on which the trials meet no fault of today's game: the chests dealt again and the features lost
// by a kill are pinned by the cases of TheLedgerCatchesWhatChanges, and build/soak looks for them at length.
struct Seeds {
    Age age;
    std::uint64_t monkey, kill, damage;
};

class SoakAtEveryAge : public testing::TestWithParam<Seeds> {
protected:
    Coverage coverage;
};

TEST_P(SoakAtEveryAge, TheMonkeyBreaksNothingAndAlwaysLeavesAWayOn) {
    playMonkey(GetParam().age, GetParam().monkey, 1800s, coverage);
    EXPECT_GE(coverage.paidSpins, 25);
    EXPECT_GE(std::ranges::count_if(coverage.taps, [](const auto& control) { return control.second > 0; }), 30);
}

TEST_P(SoakAtEveryAge, AKilledGameLosesNothingAndGoesOn) {
    Kills kills;
    playKilled(GetParam().age, GetParam().kill, 5, kills, coverage);
    EXPECT_GT(kills.inAWrite, 0);
    EXPECT_LT(kills.inAWrite, kills.total);
}

TEST_P(SoakAtEveryAge, ADamagedStoreCostsAtMostWhatWasPlayedSinceTheLastSceneChange) {
    Damages damages;
    for (std::uint64_t seed = 0; seed < 4; ++seed)
        playDamaged(GetParam().age, 3 * seed + GetParam().damage, damages, coverage);
    EXPECT_EQ(damages.total, 4);
}

INSTANTIATE_TEST_SUITE_P(, SoakAtEveryAge,
                         testing::Values(Seeds{Age::fresh, 3, 33, 0}, Seeds{Age::midGame, 1, 13, 1},
                                         Seeds{Age::late, 2, 20, 2}));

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
                                         Tampering{"ponerUnWild", 3, 2, "no power-up used"},
                                         Tampering{"ValueBubbleBonus", 2, 3, "the bubble bonus holds path entry 3"},
                                         Tampering{"MaxChestCount", 100000, 125000, "top prize 125000"}));

// What a chest or a machine shows that then changes, or is owed and never comes.
struct Deception {
    std::string_view name;
    Books books;                                // as the ledger kept them before the game started
    std::function<void(Sitting&)> play, cheat;  // `cheat` does what nothing on screen explains
    std::string_view fault;
    PreferenceMap stored = {};  // over the mid-game profile
};

template <class Chest>
Chest& chestOnShow(std::string_view screen) {
    return *ManagerChest::instance->fatherGo->child(screen)->get<ChestsController>()->mainScript->get<Chest>();
}

// Waits, tapping through, until the control can be tapped or the fault is thrown.
void reach(Sitting& sitting, std::string_view control) {
    for (int second = 0; second < 60 && !sitting.game().canTap(control); ++second) sitting.game().run(1s);
}

void spinInFruits(Sitting& sitting) {
    Player player(sitting, 1);
    player.machine = Slots::FruitSlot;
    const int spins = sitting.books().paidSpins;
    player.playUntil(
        "a paid spin", [&] { return sitting.books().paidSpins > spins; }, 300s);
}

const Deception deceptions[]{
    {"SpinChestAmount",
     {},
     [](Sitting& sitting) {
         ManagerChest::instance->PayChest(Chests::SpinsChest);
         reach(sitting, "StartPayChest");
         sitting.tap("StartPayChest");
         sitting.game().run(2s);
     },
     [](Sitting&) {
         Label& amount = *chestOnShow<SpinChest>(chestScreen::spin).prize->textMeshCountAward;
         amount.text += "1";
     },
     "the spin chest showed"},
    {"LineChestAmount",
     {},
     [](Sitting& sitting) {
         ManagerChest::instance->PayChest(Chests::LineChest);
         reach(sitting, "Collect");
     },
     [](Sitting&) { chestOnShow<LineChest>(chestScreen::line).textMeshResultDiamant->text += "1"; },
     "the lines-bar chest showed"},
    {"CharacterChestHand",
     {},
     [](Sitting& sitting) {
         ManagerChest::instance->PayStoreChest(Chests::StoreCharacterBronzeChest, false);
         reach(sitting, "B_GetWinnerCard(1)");
     },
     [](Sitting&) {
         CharactersChest& chest = chestOnShow<CharactersChest>(chestScreen::characters);
         chest.myCards[0]->GetTheCard().m_nameCard = chest.myCards[1]->GetNameCard();
     },
     "chest dealt"},
    {"CharacterChestPick",
     {},
     [](Sitting& sitting) {
         ManagerChest::instance->PayStoreChest(Chests::StoreCharacterBronzeChest, false);
         reach(sitting, "B_GetWinnerCard(1)");
         sitting.tap("B_GetWinnerCard(1)");
         sitting.game().run(1s);
     },
     [](Sitting&) {
         const std::string& other = chestOnShow<CharactersChest>(chestScreen::characters).myCards[1]->GetNameCard();
         prefs().setInt(other, prefs().getInt(other) + 1);
     },
     "was picked"},
    {"BonusGameCutShort",
     {.owed = {{Slots::FruitSlot, {.bonusGames = 1, .picksMade = 2}}}},
     [](Sitting&) {},
     spinInFruits,
     "cut short after 2 picks"},
    // The perfect bonus counted, and its banner shown, while blowfish that appeared are still to be won.
    {"TimedGamePerfectWithPiecesLeft",
     {.owed = {{Slots::TheOcean, {.bonusGames = 1}}}},
     [](Sitting& sitting) {
         Player player(sitting, 1);
         player.machine = Slots::TheOcean;
         player.playUntil(
             "blowfish to win",
             [&] {
                 const Features& owed = sitting.books().owed.at(Slots::TheOcean);
                 return owed.piecesCome.size() >= 3 && owed.picksMade < static_cast<int>(owed.piecesCome.size());
             },
             300s);
     },
     [](Sitting& sitting) {
         GameData::data->bonus->perfectBonus->ActivePerfectBonus();
         profile().slotGoals->SaveNewGoalDone(machineGoal::perfectBonus, profile().CurrentPageSlotGoals());
         sitting.game().step();
     },
     "was counted perfect with",
     {{keys::bonusOwed(Slots::TheOcean), 3}, {keys::featuresBet(Slots::TheOcean), 1}, {"currentLevelTheOcean", 5}}},
    // A game whose perfect bonus was counted, killed before its banner was seen, whose result the game puts up
    // without the banner.
    {"PerfectBannerSkipped",
     {.owed = {{Slots::FruitSlot, {.bonusGames = 1, .bannerOwed = true}}}},
     [](Sitting&) {},
     spinInFruits,
     "its banner never showed",
     {{keys::bonusInPlay(Slots::FruitSlot),
       "0 3 0 150 0 0 1 200 0 0 1 0 0 2 1 150 0 0 0 150 0 0 0 150 0 0 0 150 0 0 0 result"}}},
    {"ChallengeFreeGames",
     {.owed = {{Slots::FruitSlot, {.freeGames = 2}}}},
     [](Sitting&) {},
     spinInFruits,
     "2 series of free games won in FruitSlot were lost"},
    // Two of three series come, one after the other, the second taken up with a single spin left: the third is lost.
    {"ChallengeFreeGamesOneOfThree",
     {.owed = {{Slots::FruitSlot, {.freeGames = 3, .wonInChallenges = 2}}}},
     [](Sitting&) {},
     spinInFruits,
     "1 series of free games won in FruitSlot (1 won in a challenge) were lost",
     {{keys::freeGamesOwed(Slots::FruitSlot), 3}, {keys::freeGamesOwed(Slots::FruitSlot, 1), 1}}},
    // A paid spin cut short while its reels turned, which the game does not bring back.
    {"PaidSpinLost",
     {.spins = {{Slots::FruitSlot, {.multiplier = 2}}}},
     [](Sitting&) {},
     spinInFruits,
     "a paid spin in FruitSlot cut short while its reels turned lost its stake"},
    // A free spin cut short with two reels at rest on symbols that no grid holds, which the game draws anew.
    {"FreeSpinDrawnAnew",
     {.owed = {{Slots::FruitSlot, {.freeGames = 1}}},
      .spins = {{Slots::FruitSlot, {.free = true, .reels = {"Zed Zed Zed ", "Zed Zed Zed "}}}}},
     [](Sitting&) {},
     spinInFruits,
     "cut short came back on other reels",
     {{keys::freeGamesOwed(Slots::FruitSlot), 2}}},
    // A paid spin whose stake was taken with a lit cell on show over the J of the second row's fifth reel, which the
    // game brings back without its scenery.
    {"SpinBroughtBackWithoutItsScenery",
     {.spins = {{Slots::FruitSlot,
                 {.wildsDue = {{{1, 4}, {symbol::A, symbol::K, symbol::Q, symbol::Jota, symbol::Diez}}}}}}},
     [](Sitting&) {},
     spinInFruits,
     "ended with Jota on reel 5, row 2, where the scenery on show as it started puts a wild",
     {{keys::spinInPlay(Slots::FruitSlot),
       "1 0 0 0 Guinda Bonus Bonus Guinda Guinda Naranja Naranja Naranja Guinda "
       "Jota Guinda Guinda Jota Jota Guinda"}}},
    // The first of four free spins, cut short while its reels turned, which the game plays as though it had never
    // begun.
    {"FreeSpinCountedTwice",
     {.owed = {{Slots::FruitSlot, {.freeGames = 1}}}, .spins = {{Slots::FruitSlot, {.free = true}}}},
     [](Sitting&) {},
     spinInFruits,
     "played again after a kill counted again on the spin-chest bar",
     {{keys::freeGamesOwed(Slots::FruitSlot), 4}, {"spinPoints", 3}}},
    // A MAX chest of the third stage credited without the star that it lights.
    {"MaxChestStar",
     {},
     [](Sitting& sitting) {
         ManagerChest::instance->PayChest(Chests::MaxChest3);
         reach(sitting, "Collect");
     },
     [](Sitting& sitting) { sitting.tap("Collect"); },
     "where the MAX chests collected have built path entry 0, stars {0}"},
    // A MAX chest of the first stage collected when the only chests saved are those that a spin chest shown stands for.
    {"MaxChestOfChestsSpokenFor",
     {.dealt = {.spinChestsSaved = 2, .spinChestShown = true, .maxChest = MaxChestFill{}}},
     [](Sitting& sitting) {
         ManagerChest::instance->PayChest(Chests::MaxChest1, settleMaxChest);
         reach(sitting, "Collect");
     },
     [](Sitting& sitting) { sitting.tap("Collect"); },
     "a MAX chest of 3 was collected with 0 chests saved toward it"},
    // The same, read from a store that the ledger has not watched: of the chests saved and the full bar, those that
    // the spin chest kept stands for count toward no MAX chest.
    {"MaxChestOfChestsSpokenForInTheStore",
     {},
     [](Sitting& sitting) {
         ManagerChest::instance->PayChest(Chests::MaxChest1, settleMaxChest);
         reach(sitting, "Collect");
     },
     [](Sitting& sitting) { sitting.tap("Collect"); },
     "a MAX chest of 3 was collected with 1 chests saved toward it",
     {{"spinChestDealt", "4|500|4|Kit|2"},
      {"countChestSaved", 2},
      {"spinPoints", 25},
      {"OnlyGoToCollect", 0},
      {"MaxChestDesbloqueado", 1},
      {"MaxChestMaximum", 3}}},
    // A newcomer past the spin at which the introduction comes of itself.
    {"IntroductionPutOff",
     {.introductionOwed = true},
     [](Sitting&) {},
     spinInFruits,
     "introduction",
     {{"CurrentSession", 0}, {"spinPoints", 3}, {"OnlyGoToCollect", 0}, {"countChestSaved", 0}}},
    // A newcomer's first visit, whose first paid spin begins before the introduction has said its line.
    {"IntroductionNeverSaid",
     {},
     [](Sitting& sitting) {
         Player player(sitting, 1);
         player.machine = Slots::FruitSlot;
         player.playUntil(
             "a machine", [] { return GameData::data != nullptr; }, 120s);
         sitting.game().run(0.5s);
     },
     [](Sitting&) { GameData::data->spinMachine->B_Spin(); },
     "introduction never came",
     {{"CurrentSession", 0}, {"spinPoints", 0}, {"OnlyGoToCollect", 0}, {"countChestSaved", 0}}},
    // A challenge paid for that the store does not hold, as a game that kept it in memory lost it.
    {"ChallengeLost",
     {.challenge = ChallengeSeen{.stage = ChallengeSeen::Stage::running, .counted = 500, .secondsLeft = 60}},
     [](Sitting&) {},
     [](Sitting& sitting) { sitting.game().run(5s); },
     "was lost: the lobby led into machines"},
    // The first rival's first level in Fruits, 20 s into its clock, with 500 coins on its bar.
    {"ChallengeBarLost",
     {.challenge = ChallengeSeen{.stage = ChallengeSeen::Stage::running, .counted = 900, .secondsLeft = 60}},
     [](Sitting&) {},
     [](Sitting& sitting) { sitting.game().run(5s); },
     "came back its clock running, 500 coins",
     {{"charactersChallenges", 1}, {"currentlevel", 1}, {"challengeInPlay", "1 1 1 10000 500 1200 1 0"}}},
    {"ChallengeClockGivenBack",
     {.challenge = ChallengeSeen{.stage = ChallengeSeen::Stage::running, .counted = 500, .secondsLeft = 50}},
     [](Sitting&) {},
     [](Sitting& sitting) { sitting.game().run(5s); },
     "60 s left",
     {{"charactersChallenges", 1}, {"currentlevel", 1}, {"challengeInPlay", "1 1 1 10000 500 1200 1 0"}}},
    // A paid spin of it, killed 10 frames into reels that turn 199 with 2 s left at its stake, stored as it was before
    // the reels' stop was kept with it: it comes back on the clock as stored, and ends with time left.
    {"ChallengeSpinsReelsGivenBack",
     {.challenge = ChallengeSeen{.stage = ChallengeSeen::Stage::running,
                                 .counted = 500,
                                 .secondsLeft = 2,
                                 .ticksLeft = 110,
                                 .spinMultiplier = 1,
                                 .ticksAtStake = 120,
                                 .framesTurned = 10},
      .reelFrames = 199},
     [](Sitting&) {},
     [](Sitting& sitting) { sitting.game().run(5s); },
     "it would have been the last spin",
     {{"charactersChallenges", 1},
      {"currentlevel", 1},
      {"challengeInPlay", "1 1 1 10000 500 4690 1 0"},
      {"challengeSpinInPlay", "1 0 0 0 Naranja Q Uva Diez Bonus Jota Guinda Bonus Jota A Naranja Jota K Uva Diez"}}},
};

// Two games owed in one machine, each counted perfect once: one held in the first record, its play over and perfect
// and not yet counted, and one in a later record, counted and killed on its banner. Both come back and count one goal
// between them, which is no perfect bonus counted twice.
TEST(TheLedgerLetsPass, TwoPerfectGamesOfOneMachineEachCountedOnce) {
    const TempFolder data;
    Coverage coverage;
    Launch launch = launchAt(Age::midGame, 1);
    const std::string picks = "0 3 0 150 0 0 1 200 0 0 1 0 0 2 1 150 0 0 0 150 0 0 0 150 0 0 0 150 0 0 0 ";
    launch.prefs[keys::bonusInPlay(Slots::FruitSlot)] = picks + "perfect";
    launch.prefs[keys::bonusInPlay(Slots::FruitSlot, 1)] = picks + "judged";
    Sitting sitting(data.path(), launch, coverage, {.owed = {{Slots::FruitSlot, {.bonusGames = 2, .counted = 1}}}});
    sitting.run([&] {
        sitting.game().run(2s);
        spinInFruits(sitting);
        EXPECT_EQ(sitting.books().owed.at(Slots::FruitSlot).bonusGames, 0);
    });
}

class TheLedgerCatchesWhatChanges : public testing::TestWithParam<Deception> {};

TEST_P(TheLedgerCatchesWhatChanges, WhatADealtChestOrAnOwedFeatureCameTo) {
    const Deception& deception = GetParam();
    const TempFolder data;
    Coverage coverage;
    Launch launch = launchAt(Age::midGame, 1);
    for (const auto& [key, value] : deception.stored) launch.prefs[key] = value;
    Sitting sitting(data.path(), launch, coverage, deception.books);
    try {
        sitting.run([&] {
            sitting.game().run(2s);
            deception.play(sitting);
            deception.cheat(sitting);
            sitting.game().step();
        });
        ADD_FAILURE() << "the ledger let it pass";
    } catch (const Fault& fault) {
        EXPECT_NE(std::string_view(fault.what()).find(deception.fault), std::string_view::npos) << fault.what();
    }
}

INSTANTIATE_TEST_SUITE_P(, TheLedgerCatchesWhatChanges, testing::ValuesIn(deceptions),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace vellorin::soak
