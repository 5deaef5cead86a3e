/*
 * Runs the scripted results inside a small engine scene and checks which grid the reels see. The
 * fixture sets up a profile and character, enterMachine() builds a fresh machine, and spin()
 * advances the profile's counter before the grid is decided and read back. Tests steer the outcome
 * through the profile's session, group, step and counter, then compare shown grids with the
 * catalogue, and list and pool sizes or log lines with expected values. Settings that shape the
 * lists must be in place before enterMachine() or ResetResults().
 */
#include "results/specific_result.h"

#include <set>

#include "profile/user_data.h"
#include "results/catalogue.h"
#include "results/general_info.h"
#include "support/engine_test.h"

namespace vellorin {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsSubsetOf;

class ScriptedResults : public EngineTest {
protected:
    ScriptedResults() {
        spawn([](Object& object) {
            object.add<Lenguages>();
            object.add<Challenges>();
            object.add<UserData>();
        });
        chooseCharacter("Kit");
    }

    void chooseCharacter(const char* name) {
        profile().SetMainCurrentCharacter(spawn<CharacterCard>([&](CharacterCard& card) { card.m_nameCard = name; }));
    }

    // Replaces the machine, so its pool starts empty, while the profile and its counters carry
    // over from the previous one.
    void enterMachine() {
        if (SpecificResult::instance) SpecificResult::instance->object().destroy();
        // Lets the destruction take effect before a new instance is spawned.
        step();
        spawn([this](Object& object) {
            object.add<GeneralInfo>();
            auto& script = object.add<SpecificResult>();
            // Reads the flag at each call, so a test can switch free games on or off after the
            // machine is built.
            script.freeGamesRunning = [this] { return freeGames; };
            for (std::string_view id : symbol::all) script.AllCards.emplace_back(object.add<CardInfo>(id, Picture()));
        });
        // Cleared between spawn and step, so the log a test sees starts with the step that brings
        // the machine up.
        recorded.log.clear();
        step();
    }

    static SpecificResult& results() { return *SpecificResult::instance; }

    // The grid as the reels ask for it, cell by cell.
    static Grid shown() {
        Grid grid;
        for (int row = 0; auto& cells : grid) {
            for (int reel = 0; auto& cell : cells)
                cell = GeneralInfo::infoCurrentGame->GetEspecificCard(row, reel++).ID;
            ++row;
        }
        return grid;
    }

    // As the machine starts a spin: it is counted, and then its grid is decided.
    static Grid spin() {
        profile().SumarUnTiro();
        results().beginSpin();
        return shown();
    }

    bool freeGames = false;
};

TEST_F(ScriptedResults, SpinsFollowTheSessionAndTheNextOneAfterAReset) {
    enterMachine();
    // The counter stops at 25 here, so spins 26 and 27 repeat result25, although the list itself
    // goes on to result30.
    for (int n = 1; n <= 27; ++n) EXPECT_EQ(spin(), catalogue().at("result" + std::to_string(std::min(n, 25)))) << n;

    profile().SetCurrentSession(Session::Session5);
    profile().SetCurrentTiros(0);
    results().ResetResults();
    // Entry 0 plus thirty spins; the first counted spin reads entry 1.
    EXPECT_EQ(results().sessionList().size(), 31u);
    // Session5 plays the sixth family, the same trade that sessionBlock(4) makes.
    EXPECT_EQ(spin(), catalogue().at("resultSession6Spin1"));
    EXPECT_EQ(profile().PlayingSessions(), -1);
    EXPECT_THAT(recorded.log, ElementsAre());
}

TEST_F(ScriptedResults, ACounterOutsideTheScriptStartsItOver) {
    enterMachine();
    profile().SetCurrentTiros(30);
    EXPECT_EQ(shown(), catalogue().at("result30"));
    // Valid counters run from 0 to 30. Merely reading the grid with another value shows entry 0
    // and writes 0 back to the profile.
    for (int stored : {31, -1, -2'000'000'000}) {
        profile().SetCurrentTiros(stored);
        EXPECT_EQ(shown(), catalogue().at("result0"));
        EXPECT_EQ(profile().currentTiros(), 0);
    }
}

TEST_F(ScriptedResults, EachFreeSpinDrawsOneGridEvenWithTheCounterStuck) {
    enterMachine();
    profile().SetCurrentTiros(25);
    freeGames = true;
    std::set<Grid> seen;
    // If draws are even and independent, a given grid of the thirty is missed with chance
    // (29/30)^500, about 4 in 100 million, so the set comparison is practically stable.
    for (int i = 0; i < 500; ++i) {
        const Grid grid = spin();
        // Reading again must not draw again, or the cells of one spin could come from different
        // grids.
        EXPECT_EQ(shown(), grid);
        seen.insert(grid);
    }
    std::set<Grid> expected;
    for (int n = 1; n <= 30; ++n) expected.insert(catalogue().at("resultFreeGames" + std::to_string(n)));
    EXPECT_EQ(seen, expected);

    freeGames = false;
    // The free spins left the counter at 25, so the script resumes where it stood.
    EXPECT_EQ(spin(), catalogue().at("result25"));
}

TEST_F(ScriptedResults, RandomSessionsShareAPoolThatFollowsTheCharacter) {
    profile().SetCurrentSession(Session::SessionX);
    enterMachine();
    // The step goes from -1 to 0, and the hard group's step 0 names tanda 3: 150 spins plus one
    // repeated, 151. The list is entry 0 plus thirty drawn.
    EXPECT_THAT(recorded.log, ElementsAre(" > hard currentGroup ", "entra hard", "entra all result tanda 3",
                                          "allResults 151", "resultsSessionX 31"));
    EXPECT_EQ(profile().PlayingSessions(), 0);
    GridList dealt = results().pool();
    // Skips entry 0, which does not come from the pool. Pool and drawn grids together must make up
    // the tanda, its repeated grid included.
    dealt.insert(dealt.end(), results().sessionList().begin() + 1, results().sessionList().end());
    EXPECT_THAT(dealt, testing::UnorderedElementsAreArray(tandaGrids(3, "Kit")));

    profile().SetPlayingSessions(19);  // step 20 adds nothing
    results().ResetResults();
    // 151 - 30 left 121, and this second draw takes another 30.
    EXPECT_EQ(results().pool().size(), 91u);

    chooseCharacter("Leo");
    profile().SetResultsGroups(2);
    results().ResetResults();  // step 0 of the hardest group: the fleecing tanda, with Leo's ten near misses
    // The 91 grids dealt for the earlier character stay in the pool; Leo's 119 are added to them
    // before the draw.
    EXPECT_EQ(results().pool().size(), 91u + 119 - 30);
    EXPECT_EQ(profile().ChallengePlayingSessions(), -1);
}

TEST_F(ScriptedResults, AnEmptyPoolIsFilledWhenTheStepAddsNothing) {
    profile().SetCurrentSession(Session::SessionX);
    // Steps 20 and -6 both name no tanda, and the new machine has no leftovers, so tanda 3 fills
    // the pool. The step is still stored as stored + 1, even when negative.
    for (int stored : {19, -7}) {
        profile().SetPlayingSessions(stored);
        enterMachine();
        EXPECT_EQ(results().sessionList().size(), 31u);
        EXPECT_EQ(results().pool().size(), 151u - 30);
        EXPECT_THAT(results().pool(), IsSubsetOf(tandaGrids(3, "Kit")));
        EXPECT_EQ(profile().PlayingSessions(), stored + 1);
    }
}

TEST_F(ScriptedResults, AChallengeHasItsOwnSessionDifficultyAndStep) {
    profile().challenges->playingChallenge = true;
    profile().SetChallengeCurrentSession(Session::Session8);
    profile().SetChallengeResultsGroups(2);
    enterMachine();
    // A pool is drawn and logged even though the challenge plays a fixed session; the 120 is the
    // fleecing tanda for Kit.
    EXPECT_THAT(recorded.log,
                ElementsAre("Session8 challengeCurrentSession", "value tanda challenge 0", " > veryhard currentGroup ",
                            "entra very hard", "entra all result tanda 5", "allResults 120", "resultsSessionX 61"));
    for (int n = 1; n <= 30; ++n) EXPECT_EQ(spin(), catalogue().at("resultSession8Spin" + std::to_string(n)));
    // After spin 30 the script shows entry 0 once before spin 1 returns, so a lap takes 31 spins.
    EXPECT_EQ(spin(), catalogue().at("result0"));
    EXPECT_EQ(spin(), catalogue().at("resultSession8Spin1"));

    profile().SetChallengeCurrentSession(Session::SessionX);
    enterMachine();
    EXPECT_EQ(results().sessionList().size(), 61u);
    EXPECT_EQ(profile().ChallengePlayingSessions(), 2);
    // The ordinary step stays at -1 while the challenge step moves, so the two must not share
    // storage.
    EXPECT_EQ(profile().PlayingSessions(), -1);
}

TEST_F(ScriptedResults, TheFirstSymbolStandsInForOneThatTheThemeLacks) {
    enterMachine();
    EXPECT_EQ(GeneralInfo::infoCurrentGame->GetWild().ID, symbol::Wild);
    // This cell's symbol has no card in the theme, and the lookup falls back without logging; the
    // failed search for the wild below does log.
    EXPECT_EQ(results().FindSpecificCard(catalogue().at("resultDesplume53"), 0, 3).ID, symbol::A);
    EXPECT_THAT(recorded.log, ElementsAre());

    std::erase_if(results().AllCards, [](const auto& card) { return card->ID == symbol::Wild; });
    EXPECT_EQ(GeneralInfo::infoCurrentGame->GetWild().ID, symbol::A);
    EXPECT_THAT(recorded.log, Contains("no se encontro la carta"));
}

}  // namespace
}  // namespace vellorin
