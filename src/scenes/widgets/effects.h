// What makes screens feel alive: idle motions, glows and the particle styles that all scenes share.
#pragma once

#include "platform/particles.h"
#include "presentation/movers.h"
#include "scenes/widgets/widgets.h"

namespace vellorin {

// Motions that an object makes whenever it is shown. They keep to the scale and place it has now.
void springUp(Object& target, Seconds delay = 0s);
void pulse(Object& target, float growth = 0.06f, Seconds period = 1.2s);
void bob(Object& target, float height = 6, Seconds period = 2.4s);
void sway(Object& target, float degrees = 4, Seconds period = 2s);
void spin(Object& target, Seconds period);
void blink(Object& target, float faintest = 0.4f, Seconds period = 1s);
// A quick swing in size, played each time the effect is enabled.
SimpleZoomEffect& punch(Object& target, float growth);

Image& glow(Object& parent, Color color, Place place);
// A slowly turning sunburst.
Image& rays(Object& parent, Color color, Place place);

// A stream, or a burst that plays whenever its object is shown.
Particles& particles(Object& parent, ParticleStyle look, Vec2 at = {});
// A burst that starts hidden and hides itself again, ready for the next showing.
Particles& hiddenBurst(Object& parent, ParticleStyle look, Vec2 at = {});
// A burst to make copies of; each copy ends itself.
Template burstTemplate(ParticleStyle look);

namespace fx {
ParticleStyle twinkles(Vec2 area, int count = 10);  // a stream of glints
ParticleStyle sparks(Color color, float reach = 200);
ParticleStyle shards(Color color);
ParticleStyle confetti();
ParticleStyle fountain(Picture thrown);  // coins, diamonds or stars thrown up and falling
}  // namespace fx

// The curtain between scenes. The opening one draws back by itself; the closing one is hidden, and when shown covers
// the screen in `curtainTime` and takes all touches.
inline constexpr Seconds curtainTime = 0.3s;
void openingCurtain(Object& parent);
Object& closingCurtain(Object& parent);

}  // namespace vellorin
