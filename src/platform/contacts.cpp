/*
 * Finds in each pass which bodies touch which obstacles and compares the pairs with those of the
 * last pass, announcing ends before beginnings. Colliders join and leave the list as they are
 * enabled and disabled, so a disabled one drops out of the next pass and its contacts end there.
 */
#include "platform/contacts.h"

#include <algorithm>

#include "platform/engine.h"

namespace vellorin {
namespace {

// Both shapes are a box with a margin: a rectangle has no margin, a circle no box.
Rect coreOf(const Collider& collider) {
    return collider.object().worldTransform().bounds(collider.radius > 0 ? Rect{} : collider.object().rect());
}

float marginOf(const Collider& collider) {
    // The length of the transformed up vector scales the radius with the object.
    return collider.radius * length(collider.object().worldTransform().up);
}

void tell(Object& object, void (Behaviour::*step)(Object&), Object& other) {
    // Size and visibility are read again at each turn, because a step may change the behaviours or
    // hide the object.
    for (std::size_t i = 0; i < object.behaviours().size() && object.activeInHierarchy(); ++i) {
        (*object.behaviours()[i].*step)(other);
    }
}

}  // namespace

bool Collider::touches(const Collider& other) const {
    // A negative size is the gap on that axis: gaps of 3 and 4 are a distance of 5, which the two
    // margins together must reach.
    const Vec2 overlap = coreOf(*this).intersection(coreOf(other)).size();
    return length({std::min(overlap.x, 0.f), std::min(overlap.y, 0.f)}) <= marginOf(*this) + marginOf(other);
}

void Collider::onEnable() {
    engine().contacts().add(*this);
}

void Collider::onDisable() {
    engine().contacts().remove(*this);
}

void Contacts::detect() {
    std::vector<Pair> now;
    for (Collider* body : colliders_) {
        if (body->kind != Collider::Kind::body) continue;
        for (Collider* obstacle : colliders_) {
            if (obstacle->kind == Collider::Kind::obstacle && body->touches(*obstacle))
                now.emplace_back(body, obstacle);
        }
    }
    const auto announce = [](const std::vector<Pair>& pairs, const std::vector<Pair>& except, auto step) {
        for (const Pair& pair : pairs) {
            // An earlier step may have destroyed a collider, which empties its reference.
            if (!pair.first || !pair.second || std::ranges::find(except, pair) != except.end()) continue;
            tell(pair.first->object(), step, pair.second->object());
            tell(pair.second->object(), step, pair.first->object());
        }
    };
    announce(touching_, now, &Behaviour::onContactExit);
    announce(now, touching_, &Behaviour::onContactEnter);
    touching_ = std::move(now);
}

}  // namespace vellorin
