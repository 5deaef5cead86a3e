// 2D contacts. A collider is its object's rectangle, or a circle about its position. Bodies meet obstacles; two of a
// kind pass through each other. The behaviours of both objects hear when a contact begins and ends.
#pragma once

#include <utility>
#include <vector>

#include "platform/behaviour.h"

namespace vellorin {

class Collider : public Behaviour {
public:
    enum class Kind { body, obstacle };

    explicit Collider(Kind colliderKind, float circleRadius = 0) : kind(colliderKind), radius(circleRadius) {}

    const Kind kind;
    float radius;  // 0: the rectangle

    bool touches(const Collider& other) const;

    void onEnable() override;
    void onDisable() override;
};

// The engine's record of who touches whom.
class Contacts {
public:
    void add(Collider& collider) { colliders_.push_back(&collider); }
    void remove(Collider& collider) { std::erase(colliders_, &collider); }
    void detect();

private:
    using Pair = std::pair<Ref<Collider>, Ref<Collider>>;

    std::vector<Collider*> colliders_;
    std::vector<Pair> touching_;
};

}  // namespace vellorin
