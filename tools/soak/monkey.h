// Touches any control, the back key and empty space at random moments, drags, touches twice in haste, chooses a bet
// while the reels turn, touches the extra power while a power-up waits, moves the clock, takes the services down and
// closes the game. Left to chance it would never
// finish a session, so it prefers controls that it has seldom touched, and lets the sensible player carry it deeper
// between its fits.
#pragma once

#include "soak/player.h"

namespace vellorin::soak {

class Monkey {
public:
    Monkey(Sitting& sitting, std::uint64_t seed) : sitting_(sitting), random_(seed), player_(sitting, ~seed) {}

    // Every few minutes, and at the end, the sensible player must find a way on. Throws Fault.
    void play(Seconds time);

private:
    void fit(int moves);
    void playSensibly(int moves);

    void tapAnyControl();
    void tapInHaste();
    void tapTwoControls();
    void holdAControl();
    void touchAnywhere();
    void drag();
    void turnWheel();
    void pressBack();
    void moveClock();
    void switchServices();
    void restart();
    void betWhileTurning();
    void powersInHaste();
    void pause();

    // One of the controls of this name in reach, whatever their argument.
    bool tapOneOf(std::string_view family);
    std::string chooseControl();
    Vec2 anywhere();
    bool oneIn(int chances) { return random_.range(0, chances) == 0; }

    Sitting& sitting_;
    Random random_;
    Player player_;
    std::map<std::string, int, std::less<>> touched_;
};

}  // namespace vellorin::soak
