/*
 * Keeps the tree in which a parent owns its children and an object its behaviours. An object is
 * live while it is active, not sleeping and under a live parent; a change to any of these goes
 * through refresh, which updates the flags of the branch and then runs the steps of the behaviours
 * affected. Destruction is only marked and queued at first, and retire later runs the last steps.
 */
#include "platform/object.h"

#include <algorithm>
#include <utility>

#include "platform/engine.h"
#include "platform/graphics.h"
#include "platform/touch.h"

namespace vellorin {

Object::Object(std::string objectName) : name(std::move(objectName)) {}

Object::~Object() = default;

Object& Object::addChild(std::string childName) {
    Object& added = *children_.emplace_back(std::make_unique<Object>(std::move(childName)));
    added.parent_ = this;
    // A new object has no behaviours yet, so the flag can be copied without running any steps.
    added.live_ = live_;
    return added;
}

Object& Object::instantiate(std::string childName, const Template& recipe) {
    Object& added = addChild(std::move(childName));
    // The branch sleeps while the recipe builds it, so its behaviours first wake when all of it is
    // in place. Under a parent that is not live, they wait until that parent is.
    added.sleeping_ = true;
    added.live_ = false;
    recipe(added);
    added.sleeping_ = false;
    added.refresh();
    return added;
}

void Object::destroy() {
    // Destroying twice queues the object once.
    if (!std::exchange(doomed_, true)) engine().queueDestruction(*this);
}

Object* Object::child(std::string_view childName) const {
    const auto found =
        std::ranges::find_if(children_, [&](const auto& each) { return each->name == childName && !each->doomed_; });
    return found == children_.end() ? nullptr : found->get();
}

void Object::setSiblingIndex(std::size_t index) {
    // Needs a parent. The index counts the siblings without this object: moving A of A, B, C to 1
    // gives B, A, C. Too large an index puts it last, which is on top.
    auto self = detach();
    auto& siblings = parent_->children_;
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(std::min(index, siblings.size())), std::move(self));
}

// The returned pointer is the sole owner, so dropping it deletes the object. The link to the
// parent is left as it was.
std::unique_ptr<Object> Object::detach() {
    auto& siblings = parent_->children_;
    const auto place = std::ranges::find(siblings, this, &std::unique_ptr<Object>::get);
    auto self = std::move(*place);
    siblings.erase(place);
    return self;
}

void Object::setActive(bool active) {
    if (std::exchange(active_, active) != active) refresh();
}

// The flags of the whole branch change first and the steps run afterwards, each looking at the state of that moment,
// so a step is free to show and hide other objects.
void Object::refresh() {
    std::vector<Ref<Behaviour>> affected;
    spreadLiveness(affected);
    // The whole branch passes through wake before the first behaviour settles.
    for (const auto& behaviour : affected) behaviour->wake();
    for (const auto& behaviour : affected) behaviour->settle();
}

void Object::spreadLiveness(std::vector<Ref<Behaviour>>& affected) {
    const bool live = active_ && !sleeping_ && (!parent_ || parent_->live_);
    // Children depend on this flag alone from above, so an unchanged one ends the walk. Hiding an
    // object under a hidden parent runs no steps.
    if (std::exchange(live_, live) == live) return;
    if (!live) ++timesHidden_;
    for (const auto& behaviour : behaviours_) affected.emplace_back(*behaviour);
    for (const auto& each : children_) each->spreadLiveness(affected);
}

// The last steps of a branch that is about to be deleted.
void Object::retire() {
    sleeping_ = true;
    // What was live is taken out of the live state before it hears that it is destroyed.
    refresh();
    // Counting by index stays valid if a step adds a behaviour or a child, where an iterator might
    // not. Behaviours that never awoke are not told.
    for (std::size_t i = 0; i < behaviours_.size(); ++i) {
        if (behaviours_[i]->awoken_) behaviours_[i]->onDestroy();
    }
    for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->retire();
}

Behaviour& Object::attach(std::unique_ptr<Behaviour> behaviour, bool starts, bool updates) {
    Behaviour& added = *behaviours_.emplace_back(std::move(behaviour));
    // These links and flags are set before wake, so the first steps can already use the object.
    added.object_ = this;
    added.owesStart_ = starts;
    added.updates_ = updates;
    if (auto* graphic = dynamic_cast<Graphic*>(&added)) graphics_.push_back(graphic);
    // The latest touchable replaces an earlier one, while graphics add up and are drawn in order
    // of attachment.
    if (auto* area = dynamic_cast<Touchable*>(&added)) touchable_ = area;
    added.wake();
    added.settle();
    return added;
}

Rect Object::rect() const {
    // A pivot of 0.5, 0.5 on a size of 100 by 40 gives -50, -20 to 50, 20.
    const Vec2 corner{-pivot.x * size.x, -pivot.y * size.y};
    return {corner, corner + size};
}

Transform Object::localTransform() const {
    return Transform::from(position, rotation, scale + swell);
}

Transform Object::worldTransform() const {
    return parent_ ? parent_->worldTransform() * localTransform() : localTransform();
}

Vec3 Object::worldPosition() const {
    const Vec2 flat = worldTransform().origin;
    // Depth is the object's own and is not added up through its parents.
    return {flat.x, flat.y, position.z};
}

void Object::setWorldPosition(Vec3 where) {
    // Under a parent squashed flat the inverse is zero, so the object lands on the parent's
    // origin.
    const Vec2 flat = parent_ ? parent_->worldTransform().inverse()(where.xy()) : where.xy();
    position = {flat.x, flat.y, where.z};
}

Vec3 Object::worldRotation() const {
    return parent_ ? parent_->worldRotation() + rotation : rotation;
}

void Object::setWorldRotation(Vec3 degrees) {
    // Angles add up axis by axis, so subtracting the parent's makes worldRotation return these
    // degrees, up to rounding.
    rotation = parent_ ? degrees - parent_->worldRotation() : degrees;
}

}  // namespace vellorin
