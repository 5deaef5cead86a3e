/*
 * Decides which symbol each cell of a spin stops on, from lists of prepared grids. start() fills
 * the lists from the profile, beginSpin() fixes one grid, and the cell requests read that grid
 * until the next spin begins. A reset builds the session list afresh, while the pool keeps what
 * earlier draws left in it. Each draw from the pool also moves a stored step on, so building the
 * lists can change the profile.
 */
#include "results/specific_result.h"

#include <array>
#include <string>

#include "platform/engine.h"
#include "profile/user_data.h"
#include "results/catalogue.h"
#include "results/grid_names.h"

namespace vellorin {
namespace {

// How the log calls each difficulty, in the order of `Results`.
struct DifficultyNames {
    const char* member;
    const char* spoken;
};
constexpr std::array<DifficultyNames, 4> difficultyNames = {
    {{"facil", "facil"}, {"normal", "normal"}, {"hard", "hard"}, {"veryhard", "very hard"}}};

bool inChallenge() {
    return profile().challenges->playingChallenge;
}

// Challenges have a difficulty and a step of their own.
Results storedDifficulty() {
    return difficultyOf(inChallenge() ? profile().ChallengeResultsGroups() : profile().ResultsGroups());
}

// The new step is stored before it is used: a stored 0 gives step 1, and a stored 20 gives step 0.
int advanceStep() {
    UserData& player = profile();
    if (!inChallenge()) {
        player.SetPlayingSessions(nextStep(player.PlayingSessions()));
        return player.PlayingSessions();
    }
    const int step = nextStep(player.ChallengePlayingSessions());
    player.SetChallengePlayingSessions(step);
    logLine("value tanda challenge " + std::to_string(step));
    return step;
}

void append(GridList& list, const GridList& more) {
    list.insert(list.end(), more.begin(), more.end());
}

}  // namespace

void SpecificResult::start() {
    // The first object to start keeps `instance`; a later one still builds lists of its own.
    if (!instance) instance = this;
    ResetResults();
}

CardInfo& SpecificResult::GetSpecificCard(int row, int reel) {
    return FindSpecificCard(currentGrid(), row, reel);
}

CardInfo& SpecificResult::GetSpecificCard(std::string_view nameOfCard) const {
    if (CardInfo* card = findCard(nameOfCard)) return *card;
    logLine("no se encontro la carta");
    return *AllCards.at(0);
}

CardInfo& SpecificResult::FindSpecificCard(const Grid& someResult, int row, int reel) const {
    CardInfo* card = findCard(someResult.at(static_cast<std::size_t>(row)).at(static_cast<std::size_t>(reel)));
    return card ? *card : *AllCards.at(0);
}

CardInfo* SpecificResult::findCard(std::string_view identifier) const {
    for (const auto& card : AllCards) {
        if (card->ID == identifier) return card.get();
    }
    return nullptr;
}

void SpecificResult::beginSpin(const Grid* takenUp) {
    // Without the reset, currentGrid() would answer with the grid of the spin before.
    spinGrid_.reset();
    // Held by value, because in a free spin currentGrid() returns a reference into spinGrid_
    // itself. Storing the grid also keeps the spin on it when the spin counter moves.
    const Grid decided = takenUp ? *takenUp : currentGrid();
    spinGrid_ = decided;
}

const Grid& SpecificResult::currentGrid() {
    if (spinGrid_) return *spinGrid_;
    if (freeGamesRunning && freeGamesRunning()) {
        // Stored at once: a fresh draw for the next cell would mix several grids in one spin.
        spinGrid_ = *listResultsFreeGames.at(static_cast<std::size_t>(randomRange(0, freeGameGridCount)));
        return *spinGrid_;
    }
    // A challenge counts on past the end of the session, and the script starts over.
    int spin = profile().currentTiros();
    // The index gridsPerSession is itself valid, as one extra grid stands before the block: with a
    // block of thirty, the entries run from 0 to 30, and 31 goes back to 0.
    if (spin < 0 || spin > gridsPerSession) {
        spin = 0;
        profile().SetCurrentTiros(spin);
    }
    return *resultsSessionX.at(static_cast<std::size_t>(spin));
}

// spinGrid_ is left alone, so a spin under way keeps its grid through a rebuild.
void SpecificResult::ResetResults() {
    listResultsFreeGames = freeGameList();
    // This assignment drops the old list and fills entry 0, which puts the first grid of the
    // session at index 1.
    resultsSessionX = {&catalogue().at(sessionGridName(1, 0))};

    const Session session = inChallenge() ? profile().ChallengeCurrentSession() : profile().CurrentSession();
    if (inChallenge()) logLine(nameOf(session) + " challengeCurrentSession");
    if (session == Session::SessionX) {
        AgregarTirosRandom();
    } else {
        append(resultsSessionX, sessionBlock(static_cast<int>(session)));
    }
    // These thirty are never shown, but drawing them moves the challenges' step on.
    if (inChallenge()) AgregarTirosRandom();
}

void SpecificResult::AgregarTirosRandom() {
    const Results difficulty = storedDifficulty();
    const int step = advanceStep();
    const auto [member, spoken] = difficultyNames[static_cast<std::size_t>(difficulty)];
    logLine(std::string(" > ") + member + " currentGroup ");
    logLine(std::string("entra ") + spoken);

    // Step 20 yields no tanda here. Step 0 has one at each difficulty, which is why the top-up
    // below may dereference its result unchecked.
    if (const auto tanda = tandaOf(difficulty, step)) addTanda(*tanda);
    // A step without a tanda lives on leftovers, and a machine that was just entered has none.
    if (std::ssize(allResults) < gridsPerSession) addTanda(*tandaOf(difficulty, 0));
    logLine("allResults " + std::to_string(allResults.size()));

    // The thirty leave the pool for good; whatever stays is there for the next session.
    append(resultsSessionX, drawSession(allResults, engine().random()));
    logLine("resultsSessionX " + std::to_string(resultsSessionX.size()));
}

void SpecificResult::addTanda(int tanda) {
    logLine("entra all result tanda " + std::to_string(tanda));
    // The character is read at each top-up, so a change of character bends later tandas but not
    // the grids already in the pool.
    const auto character = profile().MainCurrentCharacter();
    append(allResults, tandaGrids(tanda, character ? character->m_nameCard : std::string()));
}

}  // namespace vellorin
