/*
 * Moves, turns and clicks by frame time, so that the pace does not hang on the frame rate.
 */
#include "slot/bonus/pick_pieces.h"

#include <cmath>

#include "platform/engine.h"

namespace vellorin {

void MoveBarril::start() {
    // The high end is left out: 1 or 2 in the ocean, 4 to 7 elsewhere. A speed given by keepSpeed
    // before start is not drawn over.
    if (!kept_) velocity = static_cast<float>(ocean ? randomRange(1, 3) : randomRange(4, 8));
}

void MoveBarril::keepSpeed(int speed) {
    velocity = static_cast<float>(speed);
    kept_ = true;
}

void MoveBarril::update() {
    object().position += direction * (frameTime() * velocity * worldUnit);
}

void RotationAspa::update() {
    float& angle = object().rotation.z;
    angle = std::fmod(angle + velocity * frameTime(), 360.f);
}

void ParisDetector::onContactEnter(Object& other) {
    logLine(other.name);
    encastre = true;
}

void ParisDetector::onContactExit(Object& /*other*/) {
    logLine("salio");
    encastre = false;
}

void RepeatWhileHeld::update() {
    const Input& input = engine().input();
    auto& button = *object().get<Button>();
    if (!input.pointerIsDown() || input.hitTest(input.pointer()) != &button) {
        held_ = 0s;
        return;
    }
    // The first click comes after 0.15 s and the next ones every 0.075 s; the remainder carries
    // over, so a long frame clicks several times.
    for (held_ += Seconds(frameTime()); held_ >= delay; held_ -= interval) button.click();
}

}  // namespace vellorin
