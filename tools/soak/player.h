// A sensible player: it touches only controls that are on screen and never the debug panel, collects what it is
// offered, closes what it did not ask for, and buys coins in the store when it is short of them. It keeps no memory of
// how it came to a screen, so it can take over anywhere.
#pragma once

#include "profile/machines.h"
#include "soak/sitting.h"

namespace vellorin::soak {

class Player {
public:
    Player(Sitting& sitting, std::uint64_t seed) : sitting_(sitting), random_(seed) {}

    Slots machine = Slots::None;  // the one that it wants to play; `None`: whichever is at hand
    bool wantsLobby = false;
    bool savesChests = false;  // toward the MAX chest

    // One touch, if there is any to make, and a moment's pause.
    void move();
    // Moves until `done` holds. Throws Fault, naming `goal`, if it still does not after `limit`.
    void playUntil(const std::string& goal, const std::function<bool()>& done, Seconds limit);
    // Throws Fault unless it gets from here to a further paid spin, and from there, without paying for another outside
    // a challenge, to a lobby that is quiet, shows the right balance and has delivered all that was bought and all that
    // a bonus game showed as won. The spin is paid where free games or a bonus game are owed, if they are.
    void findWayOn();

private:
    bool dealWithPopUps();
    void playMachine();
    void playLobby();
    bool buyCoins();
    bool shortOfCoins() const;
    // Taps one of the controls in reach that have the first name that any has. A name may end in '*'.
    bool tapFirst(std::initializer_list<std::string_view> names);

    Sitting& sitting_;
    Random random_;
    std::vector<std::string> controls_;
};

}  // namespace vellorin::soak
