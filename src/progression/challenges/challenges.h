// The ladder of challenges: 18 rivals of 9 levels each, every level a coin goal to be won against the clock. It lives
// on the profile's object, so the challenge in progress is known on both sides of a scene change.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "platform/behaviour.h"
#include "profile/localized.h"
#include "profile/machines.h"
#include "progression/challenges/challenge_in_play.h"

namespace vellorin {

struct Rival {
    std::string_view name;
    std::array<Slots, 3> machines;  // of levels 1 to 3, 4 to 6 and 7 to 9
    Localized youLose;              // what the rival says on winning
};

class Challenges : public Behaviour {
public:
    static constexpr int rivalCount = 18;
    static constexpr int levelCount = 9;
    static constexpr int levelsPerMachine = 3;
    // Entering takes this many coins in hand and costs the fee.
    static constexpr int coinsNeeded = 50000, fee = 25000, prize = 50000;
    static constexpr int firstPhaseSeconds = 20;

    TheScene playingThisScene = TheScene::SceneTheLobby;
    bool playingChallenge = false;
    int currentChallengeMoneyGoal = 10000;
    int currentChallengeSeg = firstPhaseSeconds;  // a minute follows them
    float valuePointChallenge = 0.003f;           // how much the money bar grows for each coin won

    // Rival 1 to 18.
    static const Rival& rival(int number);

    // The current rival's number and level, always within their ranges.
    int CharactersChallenges() const;
    void SetCharactersChallenges(int number);
    int Currentlevel() const;
    void SetCurrentlevel(int level);
    // A won challenge waits to be paid. Stored, so that closing the game does not lose the prize.
    bool WonIHaveToPay() const;
    void SetWonIHaveToPay(bool due);

    // A challenge counts its spins in the spin points. However it ends, even by a closing of the game, the lobby takes
    // them back: empty, or full if they had earned a chest before.
    void borrowSpinPoints();
    void returnSpinPoints();

    // ---- The challenge in play, stored from the frame that takes its fee until the lobby is back

    // Stores a new challenge, for the current rival and level, at its introduction.
    void beginInPlay();
    // What has been stored of the challenge under way, if there is one.
    const std::optional<ChallengeInPlay>& inPlay() const { return inPlay_; }
    // Changes the challenge under way and stores it in the same frame.
    template <class Change>
    void keepInPlay(Change change) {
        if (!inPlay_) return;
        change(*inPlay_);
        storeInPlay();
    }
    void endInPlay();
    // At the game's start: a challenge that a closed game left under way is played on. Answers whether there is one,
    // after setting it up as its acceptance did.
    bool takeUpStored();
    // The ticks of the whole clock.
    int totalTicks() const { return (currentChallengeSeg + 60) * ChallengeInPlay::ticksPerSecond; }

    // Sets the goal and the bar's growth for the current rival and level, and answers the goal.
    int CalculateCurrentGoal();
    void RaiseCurrentLevel();
    // The next rival; after the last, the first again.
    void RiseCharacter();

    const Rival& currentRival() const { return rival(CharactersChallenges()); }
    const std::array<Slots, 3>& GetCurrentSlot() const { return currentRival().machines; }
    Slots currentMachine() const;
    std::string_view GetFrasesYouLoseSpanish() const { return currentRival().youLose.es; }
    std::string_view GetFrasesYouLoseEnglish() const { return currentRival().youLose.en; }
    std::string_view GetFrasesYouLosePortuges() const { return currentRival().youLose.pt; }

private:
    void storeInPlay() const;

    std::optional<ChallengeInPlay> inPlay_;
};

}  // namespace vellorin
