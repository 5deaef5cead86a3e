// The pointer, the wheel and the keys. A port queues what happens; each frame the engine hands it to the controls, and
// behaviours can ask what happened in this frame.
#pragma once

#include <deque>
#include <optional>
#include <vector>

#include "platform/touch.h"

namespace vellorin {

inline constexpr char backKey = '\x1b';
// A pointer that travels further between press and release has swiped, not tapped.
inline constexpr float longestTap = 70;

struct InputEvent {
    enum class Kind { press, move, release, wheel, key };

    Kind kind;
    Vec2 at;          // in the layout
    float wheel = 0;  // notches, positive away from the player
    char key = 0;     // its character, or backKey
};

class Input {
public:
    // `services` is the layer of the device's own sheets, which answers even while the game's input is paused.
    Input(Object& world, Object& services) : world_(world), services_(services) {}

    void queue(const InputEvent& event) { queue_.push_back(event); }

    Vec2 pointer() const { return pointer_; }
    bool pointerIsDown() const { return isDown_; }
    bool pointerWentDown() const { return wentDown_; }
    bool pointerWentUp() const { return wentUp_; }
    bool keyWentDown(char key) const;

    bool paused() const { return gate_ && !gate_->object().activeInHierarchy(); }
    // What a touch at this point would land on now.
    Touchable* hitTest(Vec2 point) const;
    // A point at which a touch would land on `target` now, its middle if possible.
    std::optional<Vec2> reach(const Touchable& target) const;

    void setGate(InputGate& gate) { gate_ = gate; }
    void dispatch();

private:
    void press();
    void move(Vec2 from);
    void release();
    void turnWheel(float notches) const;
    void back() const;

    Object& world_;
    Object& services_;
    Ref<InputGate> gate_;
    std::deque<InputEvent> queue_;
    std::vector<char> keys_;
    Ref<Touchable> held_;
    Ref<ScrollList> list_;
    Vec2 pointer_, pressedAt_;
    bool dragging_ = false;
    bool isDown_ = false, wentDown_ = false, wentUp_ = false;
};

}  // namespace vellorin
