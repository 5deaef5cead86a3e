// The player of a tour or a benchmark. It goes through the game by touches, waits for what it wants to touch, and has
// its picture taken along the way. A step that cannot be done throws, saying what was on screen.
#pragma once

#include "playtest/driver.h"
#include "profile/machines.h"
#include "slot/paylines.h"

namespace vellorin {

// Whether a grid starts the feature of this scatter symbol, and not the other.
template <const std::string_view& scatter>
bool brings(const Grid& grid) {
    const auto enough = [&](std::string_view each) { return CheckTotal(each, grid) >= scattersForFeature; };
    return enough(scatter) && enough(symbol::Free) != enough(symbol::Bonus);
}

// Grids without a feature whose first lines pay at least `least` coins at the lowest bet, and less than `beyond`.
std::function<bool(const Grid&)> pays(int least, int beyond, int lines = openPaylineCount);

class Visitor {
public:
    using Camera = std::function<void(std::string_view shot)>;

    Visitor(Driver& game, Camera camera) : game_(game), camera_(std::move(camera)) {}

    // Lets things come to rest for `pause`, and takes the picture.
    Visitor& shot(std::string_view name, Seconds pause = 1s);

    Visitor& wait(Seconds time);
    Visitor& waitFor(std::string_view control);
    Visitor& waitUntil(const std::function<bool()>& condition);
    Visitor& waitForStop();
    Visitor& tap(std::string_view control, int times = 1);
    // Taps `control` whenever it can, until the object `goal` is shown.
    Visitor& tapUntil(std::string_view goal, std::string_view control);
    // Touches where the hand of this name points.
    Visitor& follow(std::string_view hand);
    Visitor& drag(Vec2 from, Vec2 to);
    Visitor& back();

    // From the lobby.
    Visitor& enter(Slots machine);
    // Winds the machine's script to a grid of this kind, and spins.
    Visitor& startSpin(const std::function<bool(const Grid&)>& wanted);
    Visitor& land(const std::function<bool(const Grid&)>& wanted) { return startSpin(wanted).waitForStop(); }
    // The device's banner would cover a little of every tour, so it is swept away until this is called.
    Visitor& allowNotifications();

    Driver& game() { return game_; }

private:
    Driver& game_;
    Camera camera_;
    bool notifications_ = false;
};

}  // namespace vellorin
