/*
 * Turns changes of enabling and visibility into awake, onEnable and onDisable, and passes waits to
 * the scheduler.
 */
#include "platform/behaviour.h"

#include <utility>

#include "platform/engine.h"

namespace vellorin {

bool Wait::pending() const {
    return engine().scheduler().pending(id_);
}

void Wait::cancel() {
    engine().scheduler().cancel(id_);
}

void Behaviour::setEnabled(bool enabled) {
    enabled_ = enabled;
    settle();
}

Wait Behaviour::after(Seconds delay, Action action) {
    if (!object_->activeInHierarchy()) return {};
    return engine().scheduler().addWait(*this, delay, std::move(action));
}

void Behaviour::cancelWaits() {
    engine().scheduler().cancelAll(*this);
}

void Behaviour::wake() {
    // The order of the tests matters: a hidden object does not use up its one awakening.
    if (object_->activeInHierarchy() && !std::exchange(awoken_, true)) awake();
}

// Runs the enabling or disabling step if one is due.
void Behaviour::settle() {
    const bool running = awoken_ && enabled_ && object_->activeInHierarchy();
    // The new state is stored before the step runs, so a step that enables or disables again does
    // not repeat it.
    if (std::exchange(running_, running) == running) return;
    if (running) {
        engine().scheduler().enlist(*this);
        onEnable();
    } else {
        engine().scheduler().dismiss(*this);
        onDisable();
    }
}

}  // namespace vellorin
