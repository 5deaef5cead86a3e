// What the audits know that the player is owed, and how they say that the game has failed the player.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/preferences.h"
#include "profile/machines.h"

namespace vellorin::soak {

// Something that must never happen to a player has happened.
struct Fault : std::runtime_error {
    using runtime_error::runtime_error;
};

// What a player holds, or a change in it.
struct Goods {
    long long coins = 0, diamonds = 0, stars = 0, boosters = 0, vipDays = 0, cardLevels = 0;

    friend bool operator==(const Goods&, const Goods&) = default;
};

// What a machine has shown as won and not played to its end yet: series of free games, and bonus games, also those that
// a challenge won there.
struct Features {
    int freeGames = 0, bonusGames = 0;
    int picksMade = 0;        // in the bonus game under way
    int wonInChallenges = 0;  // of those features, a challenge's own
    int counted = 0;          // of the bonus games, those whose perfect bonus has been counted
    int picksMissed = 0;      // windmills of the bonus game under way seen to stop out of line
    // Of the bonus game under way, where its pieces appear one by one: those seen to appear, by their place in the
    // pool, and whether some may have appeared unseen, before the books began or in a game that another one owed here
    // came between.
    std::set<std::size_t> piecesCome;
    bool piecesUnseen = false;
    bool bannerOwed = false;  // its perfect bonus was counted, and its result has not come up since

    // Strikes off one series of free games or one bonus game that has been played. A challenge's own is one fewer
    // of those while the challenge runs, and none outlasts the features still owed, as one taken up again outside
    // its challenge is struck off there.
    void strikeOff(int Features::*kind, bool inAChallenge) {
        this->*kind = std::max(this->*kind - 1, 0);
        if (inAChallenge) wonInChallenges = std::max(wonInChallenges - 1, 0);
        wonInChallenges = std::min(wonInChallenges, freeGames + bonusGames);
    }
};

// The MAX chest as the full bars have filled it. A spin chest shown stands for the chests saved until then, first
// those of a MAX chest collected, and from that frame they no longer count toward the MAX chest.
struct MaxChestFill {
    int toward = 0;  // chests of full bars that no spin chest shown stands for and no MAX chest collected has held
    int held = 0;    // of the MAX chests collected, left for the next spin chest
    int size = 3;    // the chests that the next MAX chest holds

    friend bool operator==(const MaxChestFill&, const MaxChestFill&) = default;
};

// What the chests on show have dealt, which is owed as shown until their collect, through any restart.
struct Dealt {
    std::map<std::string, std::string> spinAwards;  // the amount that each touch of the spin chest showed, by its title
    std::string spinCard;                           // empty until it shows
    int spinChestsSaved = 0;                        // the chests that it stood for when it was dealt
    bool spinChestShown = false;                    // from its first frame on screen to its collect
    std::optional<MaxChestFill> maxChest;           // empty until the store is first read
    std::map<Slots, long long> lineChests;          // the diamonds on show, by machine
    std::map<std::string, std::vector<std::string>> hands;  // the cards of a character chest, by its kind
    std::map<std::string, std::string> picks;               // the card picked, by the kind of chest
    std::map<Slots, std::string> dobleBonusHands;           // the prizes of a double-bonus chest not picked from yet
};

// A challenge whose fee has been paid, as the player last saw it. It is owed until its result has shown, and a restart
// must bring it back as it stood: its introduction, its money bar and its clock, its last spin or its result. Its clock
// runs while the reels of its paid spins turn, and a spin cut short is judged on the clock as its reels would have
// stopped it.
struct ChallengeSeen {
    enum class Stage { introduction, running, lastSpin, won, lost };
    Stage stage = Stage::introduction;
    long long counted = 0;      // on its money bar
    int secondsLeft = 0;        // on its clock
    int ticksLeft = 0;          // the same, at 60 a second
    bool rematch = false;       // it was paid for from the result of the one before
    int spinMultiplier = 0;     // of a paid spin of it that has not ended; 0 for none
    bool reelsStopped = false;  // and all its reels have been seen at rest
    int ticksAtStake = -1;      // on the clock in the frame that showed its stake taken; -1 if not seen
    int framesTurned = 0;       // in which its reels were seen turning
    int hurriedAt = -1;         // those before the first touch of its reels; -1 for none
    bool turbo = false;         // it began under the turbo

    bool decided() const { return stage == Stage::won || stage == Stage::lost; }
};

// The bubble bonus, as the MAX chests collected have built it.
struct Bubbles {
    int place = -1;             // the last entry of the path that has lit a star
    std::uint32_t lit = 0;      // a bit for each star
    std::array<int, 3> paid{};  // how often bubbles A, B and C have raised the top prize
    long long topPay = 0;

    friend bool operator==(const Bubbles&, const Bubbles&) = default;
};

// The cells, by row and reel from the top left, on which the scenery on show as a spin started puts a wild, each with
// the symbols that turn wild there.
using WildsDue = std::map<std::pair<std::size_t, std::size_t>, std::vector<std::string_view>>;

// A spin whose stake has been taken, or a free spin that has begun, and whose reels have not all been seen at rest
// with the spin's end: it is owed as the reels that it started on, through any restart, with the wilds that the scenery
// on show when it started puts.
struct SpinOwed {
    int multiplier = 1;
    bool free = false;
    std::array<std::string, 5> reels;  // the symbols of each reel seen at rest, from the top; empty while it turns
    WildsDue wildsDue;

    bool allStopped() const {
        return std::ranges::none_of(reels, [](const std::string& reel) { return reel.empty(); });
    }
};

// These outlast a run of the game.
struct Books {
    bool audited = true;        // off for a profile that has been tampered with; then only spins are counted
    std::optional<Goods> held;  // empty until the first frame of all
    std::vector<Goods> bought;  // and not delivered yet
    Goods shown;                // won on the screen of a bonus game or its chest, and not held yet
    std::map<Slots, Features> owed;
    std::map<Slots, SpinOwed> spins;  // in play
    Dealt dealt;
    std::optional<ChallengeSeen> challenge;
    std::optional<Bubbles> bubbles;  // empty until the store is first read
    int welcomeChests = 0;
    bool introductionOwed = false;  // to a newcomer, before the first paid spin, also when features put it off
    std::string chargedAhead;       // a power-up taken from its stock before its grid was evaluated, which it is owed
    long long spinChestsDue = 0;
    // The frames in which the reels of a paid spin left alone were seen turning; 0 until one has been seen.
    int reelFrames = 0;
    // Paid spins of a challenge cut short and judged on the clock that their reels would have left, and of those, the
    // ones that they would have turned to 0:00.
    int challengeSpinsJudged = 0, lastSpinsJudged = 0;
    int paidSpins = 0, freeSpins = 0, purchases = 0;
};

}  // namespace vellorin::soak
