// Decides when behaviours run: their start steps and updates in the order of first enabling, their waits in the order
// in which they were started. It knows only enabled behaviours, so a frame costs nothing for what is hidden.
#pragma once

#include <map>
#include <vector>

#include "platform/behaviour.h"

namespace vellorin {

class Scheduler {
public:
    void enlist(Behaviour& behaviour);
    void dismiss(Behaviour& behaviour);

    Wait addWait(Behaviour& owner, Seconds delay, Action action);
    bool pending(std::uint64_t wait) const;
    void cancel(std::uint64_t wait);
    void cancelAll(const Behaviour& owner);

    void beginFrame(double seconds);
    void runStarts();
    void runUpdates();
    void runWaits();

    bool startsPending() const { return !starting_.empty(); }
    std::size_t updating() const { return updating_.size(); }
    double time() const { return time_; }

private:
    struct Pending {
        std::uint64_t id;
        Ref<Behaviour> owner;
        std::uint32_t showing;
        std::uint64_t frame;
        double due;
        Action action;

        bool dropped() const { return !owner || owner->showing() != showing; }
    };

    std::map<std::uint64_t, Behaviour*> starting_, updating_;
    std::vector<Pending> waits_;
    std::uint64_t lastRank_ = 0, lastWait_ = 0, frame_ = 0;
    double time_ = 0;
};

}  // namespace vellorin
