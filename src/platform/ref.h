// Checked handles. A parent owns its children and an object its behaviours; everybody else holds a Ref, which reads
// empty once its target is gone. A Ref is a slot of one table and the generation that the slot had when it was taken.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <typeinfo>

namespace vellorin {

namespace detail {
struct Ticket {
    std::uint32_t slot = 0, generation = 0;
};
bool isValid(Ticket ticket);
[[noreturn]] void emptyRefUsed(const char* type);
}  // namespace detail

// The base of everything that a Ref can point at.
class Tracked {
public:
    Tracked();
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked();

    detail::Ticket ticket() const { return ticket_; }

private:
    detail::Ticket ticket_;
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : target_(target), ticket_(target ? target->ticket() : detail::Ticket{}) {}
    Ref(T& target) : Ref(&target) {}

    T* get() const { return detail::isValid(ticket_) ? target_ : nullptr; }
    explicit operator bool() const { return get() != nullptr; }

    // Going through an empty handle is a wiring fault: it stops the program and names the type.
    T& operator*() const {
        if (!*this) detail::emptyRefUsed(typeid(Ref).name());
        return *target_;
    }
    T* operator->() const { return &**this; }

    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }

private:
    T* target_ = nullptr;
    detail::Ticket ticket_;
};

}  // namespace vellorin
