// The behaviours that take touches. The topmost enabled one under the pointer takes it, so blockers really block.
#pragma once

#include "platform/behaviour.h"

namespace vellorin {

// Takes touches on its object's rectangle and does nothing with them: on its own, a blocker. One to an object.
class Touchable : public Behaviour {
public:
    virtual void onPress() {}
    // `completed`: the pointer went up on the same thing, without dragging a list.
    virtual void onRelease(bool /*completed*/) {}
};

// A control. Its object's name is the name by which the playtest driver finds it.
class Button : public Touchable {
public:
    EventList tapped;
    bool firesOnPress = false;  // for things that move away under the finger
    bool answersBack = false;   // the back key taps the topmost such button that a touch could reach
    bool greysWhenOff = true;   // whether it looks locked while it is not interactable
    float pressDepth = 0.07f;   // the share by which it shrinks while held

    template <class Owner, class Handler, class... Bound>
    Button& onTap(Owner& owner, Handler handler, Bound... bound) {
        tapped.subscribe(owner, handler, bound...);
        return *this;
    }
    Button& onTap(Action action) { return onTap(*this, std::move(action)); }
    Button& alsoOnBack();

    // A button that is not interactable still blocks what lies under it.
    bool interactable() const { return interactable_; }
    void setInteractable(bool interactable);
    // Runs its steps as a touch would.
    void click() { tapped.raise(); }

    void onPress() override;
    void onRelease(bool completed) override;

private:
    bool interactable_ = true;
    float sunk_ = 0;
};

// A window on a longer `content`, moved by drag and by wheel. The content is a child whose position is its top edge
// (or its left edge); its size times its scale is its length.
class ScrollList : public Touchable {
public:
    Ref<Object> content;
    bool horizontal = false;
    bool scrolls = true;

    float offset() const { return offset_; }
    void scrollTo(float offset);
    // The offset at which something in the content would stand in the middle.
    float offsetShowing(const Object& item) const;
    // Scrolls as near to that as it can.
    void reveal(const Object& item);
    // Follows a movement of the pointer, and glides on after it.
    void drag(Vec2 movement);

    void onPress() override { glide_ = 0; }
    void update() override;

private:
    float offset_ = 0;
    float glide_ = 0;
    bool dragged_ = false;
};

// The list that holds `item`, if any.
ScrollList* listAround(const Object& item);

// While its object is hidden, neither touches nor the back key reach the game.
class InputGate : public Behaviour {
public:
    void awake() override;
};

}  // namespace vellorin
