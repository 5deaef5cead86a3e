/*
 * Works out a particle effect afresh at each draw: `play` records a start time and a seed, and
 * `draw` derives each particle's place, size, turn and colour from these and the clock. A burst
 * that is to hide or destroy its object leaves a wait for that.
 */
#include "platform/particles.h"

#include <algorithm>
#include <cmath>

#include "platform/engine.h"

namespace vellorin {

void Particles::play() {
    startedAt_ = gameTime();
    seed_ = engine().decorativeRandom().next();
    // A replay drops the ending wait of the burst before it, which would otherwise end this one
    // early.
    cancelWaits();
    if (style_.loop || ending_ == Ending::stay) return;
    after(style_.life + style_.stagger, [this] { ending_ == Ending::hide ? object().hide() : object().destroy(); });
}

void Particles::draw(Canvas& canvas, const DrawState& state) const {
    if (!style_.picture) return;
    const float life = style_.life.count();
    const float birthsTake = style_.loop ? life : style_.stagger.count();
    const float aspect = style_.picture.size().y / style_.picture.size().x;
    for (int i = 0; i < style_.count; ++i) {
        // Births are spread evenly: 16 particles over 0.8 s come 0.05 s apart.
        const double sinceBirth = gameTime() - startedAt_ - birthsTake * i / style_.count;
        if (sinceBirth < 0 || (!style_.loop && sinceBirth >= life)) continue;
        const auto rebirths = static_cast<std::uint64_t>(sinceBirth / life);
        const auto age = static_cast<float>(std::fmod(sinceBirth, life));
        const float spent = age / life;

        // Seeded alike in each frame of one life, so a particle keeps its traits; a rebirth
        // changes the seed.
        Random own(seed_ + rebirths * 0x10001 + static_cast<std::uint64_t>(i));
        const auto within = [&own](Span span) { return own.range(span.low, span.high); };
        const Vec2 born{style_.area.x * own.range(-0.5f, 0.5f), style_.area.y * own.range(-0.5f, 0.5f)};
        const Vec2 heading = direction(within(style_.angle));
        const Vec2 place = born + heading * (within(style_.speed) * age) - Vec2{0, style_.gravity * age * age / 2};
        const float size = within(style_.size) * mix(1.f, style_.endScale, spent);
        const float turn = own.range(-style_.spin, style_.spin) * (age + 1);
        const Color tint = style_.colors[own.next() % style_.colors.size()] * colorIn(state);
        // Full after a twelfth of the life, fading over the last third.
        const float fade = std::min({1.f, spent * 12, (1 - spent) * 3});

        const Transform toWorld = state.toWorld * Transform::from(place, {0, 0, turn}, {size, size * aspect});
        const Quad quad = quadOf({{-0.5f, -0.5f}, {0.5f, 0.5f}}, toWorld, tint.withAlpha(tint.a * fade));
        canvas.drawQuads({style_.picture.info(), style_.blend}, {&quad, 1});
    }
}

}  // namespace vellorin
