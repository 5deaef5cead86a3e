// A burst or a steady stream of small pictures, played whenever it is enabled. A particle's place is a function of its
// age and its number, so particles cost nothing until they are drawn and never touch the game's random stream.
#pragma once

#include "platform/graphics.h"

namespace vellorin {

struct Span {
    float low = 0, high = 0;
};

struct ParticleStyle {
    Picture picture;
    int count = 16;
    bool loop = false;     // a stream keeps `count` particles alive
    Seconds life = 0.8s;   // of one particle
    Seconds stagger = 0s;  // a burst's particles are born over this long
    Vec2 area;             // they are born anywhere in a rectangle of this size
    Span angle{0, 360};
    Span speed{80, 240};
    float gravity = 0;  // downward acceleration
    Span size{16, 32};
    float endScale = 1;
    float spin = 0;  // at most this many degrees a second, either way
    std::vector<Color> colors{Color{}};
    Blend blend = Blend::normal;
};

class Particles : public Graphic {
public:
    enum class Ending { stay, hide, destroy };  // what becomes of the object when a burst is over

    explicit Particles(ParticleStyle look, Ending ending = Ending::stay) : style_(std::move(look)), ending_(ending) {}

    void play();

    void onEnable() override { play(); }
    void draw(Canvas& canvas, const DrawState& state) const override;

private:
    ParticleStyle style_;
    Ending ending_;
    double startedAt_ = 0;
    std::uint64_t seed_ = 0;
};

}  // namespace vellorin
