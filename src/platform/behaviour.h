// The base of everything that an object does. The engine calls its steps:
//
//   awake      once, when its object is first shown, after the whole scene or loaded object is built and wired
//   onEnable   whenever it becomes enabled on a shown object; all that wake together are awake before the first of
//   these start      once, after its first enabling and before its first frame update     every frame while it is
//   enabled on a shown object onDisable  whenever it is disabled, or its object hidden or destroyed onDestroy  when its
//   object goes, if it ever woke
#pragma once

#include "platform/event.h"
#include "platform/object.h"
#include "platform/tween.h"

namespace vellorin {

// A handle to a pending `after`.
class Wait {
public:
    Wait() = default;
    explicit Wait(std::uint64_t id) : id_(id) {}

    bool pending() const;
    void cancel();

private:
    std::uint64_t id_ = 0;
};

class Behaviour : public Tracked {
public:
    Object& object() const { return *object_; }

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    void enable() { setEnabled(true); }
    void disable() { setEnabled(false); }

    // Runs `action` on the first frame after the delay, never inside the call. The wait goes on while the behaviour is
    // disabled, and is dropped when its object is hidden or destroyed, or is not shown now.
    Wait after(Seconds delay, Action action);
    void cancelWaits();

    virtual void awake() {}
    virtual void onEnable() {}
    virtual void start() {}
    virtual void update() {}
    virtual void onDisable() {}
    virtual void onDestroy() {}
    // The object's Collider has met, or left, that of `other`.
    virtual void onContactEnter(Object& /*other*/) {}
    virtual void onContactExit(Object& /*other*/) {}

protected:
    Tweener tween(Object& target) { return {target, *this}; }
    Tweener tween() { return tween(object()); }

private:
    friend class Object;
    friend class Scheduler;

    void wake();
    void settle();
    std::uint32_t showing() const { return object_->timesHidden_; }

    Object* object_ = nullptr;
    std::uint64_t rank_ = 0;  // its place in the order of first enabling
    bool enabled_ = true;
    bool awoken_ = false;
    bool running_ = false;
    bool owesStart_ = false;
    bool updates_ = false;
};

}  // namespace vellorin
