/*
 * Runs enabled behaviours out of two maps keyed by rank, and waits out of a list. Callbacks may
 * enlist, dismiss or cancel while a loop runs, so the loops hold no iterator across a call.
 * `beginFrame` comes before the frame's waits, which are judged by its frame number and time.
 */
#include "platform/scheduler.h"

#include <algorithm>

namespace vellorin {
namespace {

// Sixty frames of 1/60 s are a second, whichever way the sum is rounded.
constexpr double rounding = 1e-5;

}  // namespace

void Scheduler::enlist(Behaviour& behaviour) {
    // The rank is given once, so a behaviour enabled again returns to its old place.
    if (behaviour.rank_ == 0) behaviour.rank_ = ++lastRank_;
    if (behaviour.owesStart_) starting_.emplace(behaviour.rank_, &behaviour);
    if (behaviour.updates_) updating_.emplace(behaviour.rank_, &behaviour);
}

void Scheduler::dismiss(Behaviour& behaviour) {
    if (behaviour.owesStart_) starting_.erase(behaviour.rank_);
    if (behaviour.updates_) updating_.erase(behaviour.rank_);
}

Wait Scheduler::addWait(Behaviour& owner, Seconds delay, Action action) {
    waits_.push_back({++lastWait_, owner, owner.showing(), frame_, time_ + delay.count(), std::move(action)});
    return Wait(lastWait_);
}

bool Scheduler::pending(std::uint64_t wait) const {
    const auto found = std::ranges::find(waits_, wait, &Pending::id);
    return found != waits_.end() && !found->dropped();
}

void Scheduler::cancel(std::uint64_t wait) {
    const auto found = std::ranges::find(waits_, wait, &Pending::id);
    // Only marks the entry; erasing here would shift the list under `runWaits`.
    if (found != waits_.end()) found->owner = nullptr;
}

void Scheduler::cancelAll(const Behaviour& owner) {
    for (Pending& wait : waits_) {
        if (wait.owner.get() == &owner) wait.owner = nullptr;
    }
}

void Scheduler::beginFrame(double seconds) {
    ++frame_;
    time_ += seconds;
}

void Scheduler::runStarts() {
    while (!starting_.empty()) {
        // Taken out before it runs, so `start` may change the map.
        Behaviour& behaviour = *starting_.extract(starting_.begin()).mapped();
        behaviour.owesStart_ = false;
        behaviour.start();
    }
}

// An update may enable and disable anything, so the next in line is looked up afresh each time.
void Scheduler::runUpdates() {
    for (auto next = updating_.begin(); next != updating_.end();) {
        const auto [rank, behaviour] = *next;
        if (!behaviour->owesStart_) behaviour->update();
        // Works even if the update removed this rank.
        next = updating_.upper_bound(rank);
    }
}

void Scheduler::runWaits() {
    for (std::size_t i = 0; i < waits_.size(); ++i) {
        Pending& wait = waits_[i];
        // A wait started in this frame is held over, even with no delay.
        if (wait.frame == frame_ || wait.due > time_ + rounding || wait.dropped()) continue;
        wait.owner = nullptr;
        // Moved out because waits added by the action may reallocate the list.
        const Action action = std::move(wait.action);
        action();
    }
    std::erase_if(waits_, [](const Pending& wait) { return wait.dropped(); });
}

}  // namespace vellorin
