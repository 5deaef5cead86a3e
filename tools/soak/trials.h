// The four trials that show that nothing is lost and nobody is ever stuck. Each is decided by its arguments, plays on a
// temporary folder, adds what it reached to `coverage`, and throws Fault if the game fails it.
#pragma once

#include "soak/profiles.h"
#include "soak/sitting.h"

namespace vellorin::soak {

// The sensible player goes from the first launch past the twentieth session, through every machine.
void playCareer(std::uint64_t seed, Coverage& coverage);

void playMonkey(Age age, std::uint64_t seed, Seconds time, Coverage& coverage);

// The monkey plays a mid-game or late profile in which `spoiled` has replaced what was stored.
void playSpoiled(const PreferenceMap& spoiled, std::uint64_t seed, Seconds time, Coverage& coverage);
// Every key with this value; or every other key, each with a value of its own.
PreferenceMap allKeysAs(const Preference& value);
PreferenceMap mixedAbsurdities(std::uint64_t seed);

// Where the kills fell.
struct Kills {
    int total = 0, inAWrite = 0, atStartUp = 0, withCoinsOwed = 0, withGoodsUndelivered = 0;
    int inABonusGame = 0, inADoubleBonusChest = 0, inFreeGames = 0, inTheWelcomeChest = 0;
    int inASpinChest = 0, inALineChest = 0, inACharacterChest = 0, afterTheWelcomePick = 0, inChallengeFreeGames = 0,
        afterBonusPicks = 0;
    int inAPaidSpin = 0, inAFreeSpin = 0;  // while its reels turn
    int inABubbleShow = 0;
    int onAPerfectBanner = 0, afterAGamesPlay = 0, inASpinChestAfterSaves = 0, onADoubleBonusHand = 0,
        inASpinChestBeforeSaves = 0;
    int inATimedGamesLastSeconds = 0;
    int onABonusResult = 0, beforeASeriesTotal = 0;  // not collected yet
    int afterAChallengesAccept = 0, inAChallengesIntroduction = 0, withAChallengesClockRunning = 0,
        inAChallengesLastSpin = 0, onAChallengesResult = 0, afterARematchsFee = 0, inAChallengesSpin = 0,
        inAChallengesSpinInItsLastSeconds = 0;
    // Paid spins of a challenge brought back and judged on the clock that their reels would have left; of those, the
    // ones that their reels would have turned to 0:00.
    int challengeSpinsJudged = 0, lastSpinsJudged = 0;
    // In a spin whose reels turn before its theme's turn, with scenery on show that puts a wild, by machine from
    // Fruits; and in a free spin of a series kept in a later features record.
    std::array<int, 6> underScenery{};
    int inALaterSeriesFreeSpin = 0;
};

// One profile is played by the monkey in a process of its own, which is killed `times` times. After each kill the store
// must hold exactly some whole frame of a twin that has played the same game under audit, and the game must start on
// it, hold what the twin's books say, deliver what was bought and go on.
void playKilled(Age age, std::uint64_t seed, int times, Kills& kills, Coverage& coverage);

// What was damaged: by a cut at a random point, bits flipped, emptied, an absurd amount written into it, its digest
// given another type, the store emptied or deleted beside its log, the store damaged with its copy, or an index left
// read-only by a store that was read-only for one start.
enum class Harm { cut, flipped, emptied, absurdAmount, digestType, storeGone, withTheCopy, readOnlyIndex };
inline constexpr int harmCount = 8;
inline constexpr std::array<const char*, harmCount> harmNames{"cut",
                                                              "with bits flipped",
                                                              "emptied",
                                                              "absurd amounts",
                                                              "digests of another type",
                                                              "stores emptied or deleted",
                                                              "damaged with the copy",
                                                              "read-only indexes"};
struct Damages {
    int total = 0, afterAClose = 0, inTheLog = 0, cameBack = 0, readBack = 0, readAsTorn = 0, harmless = 0,
        begunAnew = 0;
    std::array<int, harmCount> byHarm{};
};

// One profile is played by the monkey in a process of its own that is killed or closes the game, and then its store or
// log is damaged. The game must come back to a copy no older than the last scene change, and after a close to all that
// was saved, never as a new player, set each damaged file aside, pay no more than play can owe, and go on.
void playDamaged(Age age, std::uint64_t seed, Damages& damages, Coverage& coverage);

// What the sweep has played: the frames of its journeys, played once each, and the kills at their frames.
struct Sweep {
    int journeys = 0, kills = 0;
    long long frames = 0;
    double seconds = 0;  // of real time
};

// The journeys of the sweep, by name: a paid spin that wins lines, one that wins a bonus game, each power-up and the
// extra power after a losing spin, free games, a bonus game of each kind, the spin chest and a bought character chest
// to their collect, a line bought that fills the bar, a daily goal collected, a level-up and a store purchase.
std::vector<std::string_view> sweptJourneys();

// Where the sweep kills: after every frame; after each frame that commits and the last frame before each, which leave
// all that differs on disk; or only those of them around what the journey is about, while no spin is in play.
enum class SweepAt { everyFrame, commits, heart };

// Plays one journey on a veteran's profile, then for each of its frames `at` starts the game again on what a kill
// there leaves and has the sensible player find a way on, the ledger auditing throughout with its books as they stood
// at the kill. Throws Fault, naming every kill that faulted.
void playSwept(std::size_t journey, SweepAt at, Sweep& sweep, Coverage& coverage);

}  // namespace vellorin::soak
