/*
 * Turns a challenge under way into one line of numbers and back. text writes the fields in a fixed
 * order that read repeats, so the two must change together. read then tests the numbers against
 * their ranges and against each other, and answers either a consistent challenge or none.
 */
#include "progression/challenges/challenge_in_play.h"

#include <sstream>

namespace vellorin {

std::string ChallengeInPlay::text() const {
    std::ostringstream out;
    out << static_cast<int>(machine) << ' ' << rival << ' ' << level << ' ' << goal << ' ' << counted << ' '
        << ticksGone << ' ' << static_cast<int>(phase) << ' ' << (rematch ? 1 : 0);
    // The ninth number is left out while it is -1, as read refuses a negative one.
    if (reelsStopAt >= 0) out << ' ' << reelsStopAt;
    return out.str();
}

std::optional<ChallengeInPlay> ChallengeInPlay::read(std::string_view text, int totalTicks) {
    if (text.empty()) return std::nullopt;
    std::istringstream in{std::string(text)};
    int machine = 0, phase = 0, rematch = 0;
    ChallengeInPlay played;
    if (!(in >> machine >> played.rival >> played.level >> played.goal >> played.counted >> played.ticksGone >> phase >>
          rematch)) {
        return std::nullopt;
    }
    // Where the reels of its spin stop follows, in a challenge stored since that is kept.
    if (!(in >> std::ws).eof() &&
        (!(in >> played.reelsStopAt) || played.reelsStopAt < 0 || played.reelsStopAt > totalTicks)) {
        return std::nullopt;
    }
    std::string rest;
    if (in >> rest) return std::nullopt;
    played.machine = static_cast<Slots>(machine);
    played.phase = static_cast<Phase>(phase);
    played.rematch = rematch == 1;
    const bool sound = isMachine(played.machine) && played.goal > 0 && played.counted >= 0 && played.ticksGone >= 0 &&
                       played.ticksGone <= totalTicks && phase >= 0 && phase <= static_cast<int>(Phase::lost) &&
                       (rematch == 0 || (rematch == 1 && played.phase == Phase::lost));
    if (!sound) return std::nullopt;
    // A challenge past its goal has been won, whatever else a damaged store says of it.
    const bool reached = played.counted >= played.goal;
    // The phase must agree with the coins. With a goal of 10000, 12000 counted while running
    // becomes goalReached, but 12000 with lost, or 9000 with won, is refused.
    if (reached != (played.phase == Phase::goalReached || played.phase == Phase::won)) {
        if (!reached || played.phase == Phase::lost) return std::nullopt;
        played.phase = Phase::goalReached;
    }
    return played;
}

}  // namespace vellorin
