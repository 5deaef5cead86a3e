// The two bars of a challenge: the coins won toward the goal, and the clock.
#pragma once

#include "platform/graphics.h"

namespace vellorin {

// Counts down while it is enabled, at most one tick a frame, and tells the play state when the time is up. While it
// runs it stores, every half second, how far it will have gone by the next store; when it stops, where it stopped.
class ChallengeTimeBar : public Behaviour {
public:
    Ref<Label> miliseg, seg, minits;  // ticks, seconds and minutes
    Ref<Image> bar;
    float limitRealTime = 0;  // a tick comes when more frame time than this has gathered

    // The length of every challenge: its first phase, and a minute.
    static int totalSeconds();

    // Shows the full time.
    void awake() override { showSeconds(); }
    void onEnable() override;
    void update() override;
    void onDisable() override;

    // Stands the clock where a challenge that a closed game left had it.
    void takeUp(int ticksGone);
    // How far it has gone, at 60 ticks a second.
    int ticksGone() const;

private:
    void showSeconds();
    void keep(int ticksAhead) const;

    float realTime = 0;     // since the last tick
    int milisegNumber = 0;  // ticks of this second
    int segAcumulated = 0;  // seconds gone
};

class ChallengeMoneyBar : public Behaviour {
public:
    Ref<Label> moneyGoal, moneyWon;
    Ref<Image> redbackbar, bar;  // the fill that jumps ahead, and the one that follows it
    Ref<ChallengeTimeBar> time;

    void awake() override;

    // Counts coins that have not been counted before, and stores the total with them. Reaching the goal stops the
    // clock and wins.
    void AddBar(int currentWon);
    // Shows what a challenge that a closed game left had counted.
    void takeUp(int counted);

private:
    int currentGoal = 1;
    int acumulativeWon = 0;
    float valuePoints = 0;  // the growth of the fills for each coin
};

}  // namespace vellorin
