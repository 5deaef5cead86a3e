/*
 * Adds up frame time and raises stored event lists once it reaches their due times.
 */
#include "presentation/sequencers.h"

#include "platform/engine.h"

namespace vellorin {

void ActiveEventAtTheTime::start() {
    // Without this, the first update would fire at once, since any count reaches a limit of 0.
    if (limitTime == 0s) disable();
}

void ActiveEventAtTheTime::update() {
    acumulativeTime += Seconds(frameTime());
    if (acumulativeTime >= limitTime) ForceNextEvent();
}

void ActiveEventAtTheTime::ForceNextEvent() {
    acumulativeTime = 0s;
    object().hide();
    nextEvent.raise();
}

// The index moves on before a step runs, because the step may start the sequence anew.
void ActiveEventsAtTheTime::update() {
    acumulativeTime += Seconds(frameTime());
    // Step times count from the sequence's start, not from the previous step: two steps due at 0.5
    // s run in successive frames.
    if (index < steps_.size() && acumulativeTime >= steps_[index].time) steps_[index++].actions.raise();
    if (index >= steps_.size()) loop ? rewind() : object().hide();
}

void ActiveEventsAtTheTime::rewind() {
    acumulativeTime = 0s;
    index = 0;
}

void ActiveInAwake::awake() {
    for (const auto& each : objectsToActive) each ? each->show() : logLine(object().name + " lists a missing object");
}

}  // namespace vellorin
