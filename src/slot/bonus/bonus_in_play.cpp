/*
 * Turns a bonus game in progress into one line of words and back, and answers what that record
 * implies. text() and read() must agree on the order: three counters, four numbers for each pick,
 * then an optional tail that is either the spawning state of a game still playing or the word of
 * its phase, with a chest's prize after a result. read() refuses picks and pieces that the game's
 * rules could not have produced, but pulls counters that are merely out of range back within
 * bounds.
 */
#include "slot/bonus/bonus_in_play.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <istream>
#include <sstream>
#include <string_view>

namespace vellorin {
namespace {

// The longest a timed game lasts: every pick of the playfield granted, and the barrels' last seconds.
constexpr int mostMilliseconds(std::size_t pickCount) {
    // With 9 picks this gives (9 + 1) * 3000 = 30000.
    return static_cast<int>(pickCount + 1) * static_cast<int>(timePerPick.count() * 1000);
}

// Coins have to be a whole multiple of the stake, since drawPickPrize multiplies it by a whole
// number. At a stake of 10 in Fruit, 30 passes and 35 does not. The divisor is at least 1 so that
// a stake of 0 cannot divide by zero, and the product is widened so that it cannot overflow.
bool possible(const Prize& prize, const BonusRules& rules, int stake) {
    const bool coins = prize.coins >= 0 && prize.coins % std::max(stake, 1) == 0 &&
                       prize.coins <= static_cast<long long>(rules.stakes.high) * stake;
    const bool diamonds = prize.diamonds >= 0 && prize.diamonds <= std::max(rules.diamonds.high, 1);
    return coins && diamonds && prize.stars == 0;
}

// The words that follow the picks for a game whose play is over; none for one that goes on.
constexpr std::array<std::string_view, 5> phaseWords{"", "over", "perfect", "judged", "result"};
// And for one that goes on, where its pieces appear one by one.
constexpr std::string_view spawningWord = "spawned";
// No piece waits longer for the next, and none stands further out than this.
constexpr int longestSpawnWait = 1000, farthest = 4000, fastestDrift = 10;

// The pieces that have appeared are the first of the pool, and those on screen are among them and still to be won.
std::optional<BonusInPlay::Spawning> readSpawning(std::istream& in, const std::vector<BonusInPlay::Hidden>& picks) {
    BonusInPlay::Spawning spawning;
    std::size_t adrift = 0;
    // The number of pieces is held to the pool's size before the loop below trusts it.
    if (!(in >> spawning.count >> spawning.nextInMilliseconds >> adrift) || adrift > picks.size()) return std::nullopt;
    // Searches from the back, so rend() minus the result is the position of the last done pick
    // counted from 1, or 0 if none is done. For open, won, open, open it is 2, and the count is
    // then held between 2 and 4.
    const auto lastDone = std::ranges::find_if(picks.rbegin(), picks.rend(), [](const BonusInPlay::Hidden& pick) {
        return pick.state != BonusInPlay::Pick::open;
    });
    spawning.count =
        std::clamp(spawning.count, static_cast<int>(picks.rend() - lastDone), static_cast<int>(picks.size()));
    spawning.nextInMilliseconds = std::min(spawning.nextInMilliseconds, longestSpawnWait);
    for (std::size_t index = 0; index < adrift; ++index) {
        BonusInPlay::Adrift piece;
        if (!(in >> piece.pick >> piece.x >> piece.y >> piece.touchesLeft >> piece.speed)) return std::nullopt;
        // The index is checked first, because the next condition uses it. The count was clamped to
        // the pool's size above, so an index below it is valid.
        if (piece.pick < 0 || piece.pick >= spawning.count ||
            picks[static_cast<std::size_t>(piece.pick)].state != BonusInPlay::Pick::open ||
            std::abs(piece.x) > farthest || std::abs(piece.y) > farthest) {
            return std::nullopt;
        }
        spawning.adrift.push_back(piece);
    }
    return spawning;
}

// The double-bonus chest adds one card: diamonds, coins by the stake or stars, within its deck.
bool possibleChest(const Prize& prize, int stake) {
    // These limits and the stake bound the card: at a stake of 10, coins may be 0, 10 and so on up
    // to 150. Two kinds at once are refused, while a prize of nothing passes.
    constexpr int mostDiamonds = 75, mostStakes = 15, mostStars = 10;
    const int kinds = (prize.coins != 0) + (prize.stars != 0) + (prize.diamonds != 0);
    return kinds <= 1 && prize.coins >= 0 && prize.coins % std::max(stake, 1) == 0 &&
           prize.coins <= mostStakes * static_cast<long long>(stake) && prize.diamonds >= 0 &&
           prize.diamonds <= mostDiamonds && prize.stars >= 0 && prize.stars <= mostStars;
}

}  // namespace

bool BonusInPlay::playIsOver(PocketsGames game) const {
    if (phase != Phase::playing) return true;
    // Catches a game stored as still playing whose clock or picks had already run out.
    return rulesOf(game).timed ? millisecondsLeft <= 0 : picksLeft <= 0;
}

bool BonusInPlay::perfect(PocketsGames game) const {
    if (phase != Phase::playing) return phase != Phase::over;
    const BonusRules rules = rulesOf(game);
    if (rules.perfectCount > 0) return wins == rules.perfectCount;
    // Every pick granted (or, where they appear one by one, every one that appeared) was won.
    if (rules.spawned) return wins == spawned();
    // Done picks plus those left make up the picks granted: with 2 done, both won, and 1 left, 2
    // is not 3. A timed game's picksLeft already holds the picks granted and is not added.
    return wins == donePicks() + (rules.timed ? 0 : picksLeft);
}

// The kept count is used if there is one. Otherwise the position of the last done pick stands in,
// which is a lower bound, as pieces may have appeared after it.
int BonusInPlay::spawned() const {
    if (spawning) return spawning->count;
    const auto lastDone =
        std::ranges::find_if(picks.rbegin(), picks.rend(), [](const Hidden& pick) { return pick.state != Pick::open; });
    return static_cast<int>(picks.rend() - lastDone);
}

Prize BonusInPlay::shown() const {
    Prize total;
    for (const Hidden& pick : picks) {
        // Open and missed picks hide a prize too, which must stay out of the total.
        if (pick.state != Pick::won) continue;
        total.coins += pick.prize.coins;
        total.stars += pick.prize.stars;
        total.diamonds += pick.prize.diamonds;
    }
    total.coins += chest.coins;
    total.stars += chest.stars;
    total.diamonds += chest.diamonds;
    return total;
}

int BonusInPlay::openPicks() const {
    return static_cast<int>(std::ranges::count(picks, Pick::open, &Hidden::state));
}

std::string BonusInPlay::text() const {
    std::ostringstream out;
    // read() takes these fields by position, so a change of order here needs the same change
    // there.
    out << picksLeft << ' ' << wins << ' ' << millisecondsLeft;
    for (const Hidden& pick : picks) {
        out << ' ' << pick.prize.coins << ' ' << pick.prize.stars << ' ' << pick.prize.diamonds << ' '
            << static_cast<int>(pick.state);
    }
    if (phase != Phase::playing) {
        out << ' ' << phaseWords[static_cast<std::size_t>(phase)];
        // A chest that added nothing is left out, and read() then keeps its default of zeros.
        if (phase == Phase::result && (chest.coins != 0 || chest.stars != 0 || chest.diamonds != 0)) {
            out << ' ' << chest.coins << ' ' << chest.stars << ' ' << chest.diamonds;
        }
    } else if (spawning) {
        out << ' ' << spawningWord << ' ' << spawning->count << ' ' << spawning->nextInMilliseconds << ' '
            << spawning->adrift.size();
        for (const Adrift& piece : spawning->adrift) {
            out << ' ' << piece.pick << ' ' << piece.x << ' ' << piece.y << ' ' << piece.touchesLeft << ' '
                << piece.speed;
        }
    }
    return out.str();
}

// The text does not say how many picks it holds. The caller's pickCount decides where they end and
// the tail begins, so it has to match the playfield that the text was written for.
std::optional<BonusInPlay> BonusInPlay::read(std::string_view text, PocketsGames game, std::size_t pickCount,
                                             int stake) {
    // The kind is checked before rulesOf() uses it as an index into the table.
    if (text.empty() || !isBonusKind(game)) return std::nullopt;
    const BonusRules rules = rulesOf(game);
    std::istringstream in{std::string(text)};
    BonusInPlay played;
    if (!(in >> played.picksLeft >> played.wins >> played.millisecondsLeft)) return std::nullopt;
    for (std::size_t index = 0; index < pickCount; ++index) {
        Hidden pick;
        int state = 0;
        if (!(in >> pick.prize.coins >> pick.prize.stars >> pick.prize.diamonds >> state)) return std::nullopt;
        // The range is checked before the cast, so that the number always names a real Pick.
        if (state < 0 || state > static_cast<int>(Pick::missed) || !possible(pick.prize, rules, stake)) {
            return std::nullopt;
        }
        pick.state = static_cast<Pick>(state);
        played.picks.push_back(pick);
    }
    std::string rest;
    // Without a tail the game is still playing, and the phase keeps its default.
    if (in >> rest) {
        if (rest == spawningWord) {
            if (!rules.spawned) return std::nullopt;
            played.spawning = readSpawning(in, played.picks);
            if (!played.spawning) return std::nullopt;
        } else {
            const auto word = std::ranges::find(phaseWords, rest);
            if (rest.empty() || word == phaseWords.end()) return std::nullopt;
            // The word's place in phaseWords is the value of its Phase: "judged" stands at 3, as
            // Phase::judged does. Both lists have to keep the same order.
            played.phase = static_cast<Phase>(word - phaseWords.begin());
            Prize chest;
            if (played.phase == Phase::result && in >> chest.coins >> chest.stars >> chest.diamonds) {
                if (!possibleChest(chest, stake)) return std::nullopt;
                played.chest = chest;
            }
            // Looking for a chest that is not there leaves the stream failed. Without this reset,
            // the check for leftover words below could not read anything and would let them pass.
            in.clear();
        }
        if (in >> rest) return std::nullopt;
    }
    // Counters are corrected instead of refused. With 9 picks of which 4 are open, 5 are done, so
    // a stored 7 wins becomes 5, and an untimed game can have at most 4 picks left.
    const int done = static_cast<int>(pickCount) - played.openPicks();
    played.wins = std::clamp(played.wins, 0, done);
    played.picksLeft = std::clamp(played.picksLeft, 0, rules.timed ? static_cast<int>(pickCount) : played.openPicks());
    played.millisecondsLeft = rules.timed ? std::clamp(played.millisecondsLeft, 0, mostMilliseconds(pickCount)) : 0;
    if (played.spawning) {
        for (Adrift& piece : played.spawning->adrift) {
            // The draw of touches excludes its upper bound, so Ocean's {3, 4} allows 1 to 3 here.
            // A piece on screen is still to be won and needs at least one touch.
            piece.touchesLeft = std::clamp(piece.touchesLeft, 1, std::max(rules.touches.high - 1, 1));
            piece.speed = std::clamp(piece.speed, 0, fastestDrift);
        }
    }
    return played;
}

}  // namespace vellorin
