// Behaviours with which a scene runs small scripts of its own: steps after a time, at each enabling or in a sequence.
#pragma once

#include <deque>
#include <vector>

#include "platform/behaviour.h"

namespace vellorin {

// Counts while enabled, then hides its object and runs `nextEvent`. Only firing clears the count.
class ActiveEventAtTheTime : public Behaviour {
public:
    EventList nextEvent;
    Seconds limitTime = 0s;  // exactly 0: it never fires by itself

    void ForceNextEvent();

    void start() override;
    void update() override;

private:
    Seconds acumulativeTime = 0s;
};

class ActiveEventOnEnabled : public Behaviour {
public:
    EventList eventToActive;

    void onEnable() override { eventToActive.raise(); }
};

// From each enabling, runs its steps in order, at most one a frame, and then hides its object or starts over.
//
//     sequence.at(0.5s).subscribe(chest, &LineChest::Open);
class ActiveEventsAtTheTime : public Behaviour {
public:
    bool loop = false;

    // Adds a step, due this long after the start of the sequence.
    EventList& at(Seconds time) { return steps_.emplace_back(Step{time, {}}).actions; }

    void onEnable() override { rewind(); }
    void update() override;

private:
    struct Step {
        Seconds time;
        EventList actions;
    };

    void rewind();

    std::deque<Step> steps_;
    Seconds acumulativeTime = 0s;
    std::size_t index = 0;
};

// Shows other objects when its own first wakes.
class ActiveInAwake : public Behaviour {
public:
    std::vector<Ref<Object>> objectsToActive;

    void awake() override;
};

}  // namespace vellorin
