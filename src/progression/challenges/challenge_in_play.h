// A challenge as it is stored, from the frame that takes its fee until the player is back in the lobby: its machine,
// rival and level, its goal, the coins that it has counted, how far its clock has gone, how far it has come and
// whether a rematch has been asked for. A game closed at any moment in between brings the player back into the
// challenge, in its machine, where it was; the fee is never lost with it, and a challenge is never had again for free.
//
// The clock is stored by how far it will have gone at its next store, so that closing the game never gives time back.
// With a paid spin of the challenge in play, also where the clock will stand when its reels stop: a spin brought back
// is judged on that clock, so closing the game never saves the time that its reels would still have turned either.
#pragma once

#include <optional>
#include <string>

#include "profile/machines.h"

namespace vellorin {

struct ChallengeInPlay {
    enum class Phase {
        introduction,  // the goal and the time are shown, and the challenge waits for its start
        running,       // the clock runs, or waits for the challenge's free games or bonus game
        lastSpin,      // the time is up, and the first spin that wins nothing loses
        goalReached,   // won, and the result is still to come
        won,           // the result is on show
        lost,
    };

    static constexpr int ticksPerSecond = 60;

    Slots machine = Slots::FruitSlot;
    int rival = 1, level = 1;
    int goal = 0;
    int counted = 0;    // coins won toward the goal
    int ticksGone = 0;  // of the clock, at 60 a second
    Phase phase = Phase::introduction;
    bool rematch = false;  // the lost challenge is to be played again
    int reelsStopAt = -1;  // ticks of the clock gone when the reels of its last paid spin stop; -1 if not known

    bool decided() const { return phase == Phase::won || phase == Phase::lost; }

    std::string text() const;
    // Reads only what a challenge of this length can have stored; anything else reads as no challenge. A challenge
    // stored before its spins' reels were kept with it reads as one whose reels' stop is not known.
    static std::optional<ChallengeInPlay> read(std::string_view text, int totalTicks);
};

}  // namespace vellorin
