// Something that happens and that others listen to. Every subscription names its owner and ends with it, so an event
// never calls into something destroyed. A handler may subscribe, leave or destroy while it is being called.
#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "platform/ref.h"

namespace vellorin {

using Action = std::function<void()>;

template <class... Args>
class Event {
public:
    void subscribe(Tracked& owner, std::function<void(Args...)> handler) {
        std::erase_if(subscribers_, [](const auto& subscriber) { return !subscriber->owner; });
        subscribers_.push_back(std::make_shared<Subscriber>(Subscriber{owner, std::move(handler)}));
    }

    // Calls a member of `owner` with `bound` followed by the event's own arguments.
    template <class Owner, class Member, class... Bound>
    requires std::is_member_function_pointer_v<Member>
    void subscribe(Owner& owner, Member member, Bound... bound) {
        subscribe(owner, [&owner, member, bound...](Args... args) { (owner.*member)(bound..., args...); });
    }

    // Ends all of the owner's subscriptions, also those that a raise under way has not reached yet.
    void leave(const Tracked& owner) {
        for (const auto& subscriber : subscribers_) {
            if (subscriber->owner.get() == &owner) subscriber->owner = nullptr;
        }
    }

    void clear() {
        for (const auto& subscriber : subscribers_) subscriber->owner = nullptr;
    }

    void raise(Args... args) const {
        for (const auto& subscriber : std::vector(subscribers_)) {
            if (subscriber->owner) subscriber->handler(args...);
        }
    }

private:
    struct Subscriber {
        Ref<Tracked> owner;
        std::function<void(Args...)> handler;
    };
    std::vector<std::shared_ptr<Subscriber>> subscribers_;
};

// A list of steps that a scene wires to a behaviour, run in the order of wiring.
using EventList = Event<>;

}  // namespace vellorin
