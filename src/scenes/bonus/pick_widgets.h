// What the bonus playfields share: the pick with its prize and its effects, the spawner, and the hourglass.
#pragma once

#include <span>

#include "scenes/widgets/effects.h"
#include "slot/bonus/bonus.h"

namespace vellorin {

struct PickLook {
    Picture picture;
    Place place;     // its size is the touch area
    Vec2 pictureAt;  // from the middle of the touch area
    Vec2 prizeAt;
    ParticleStyle burst;  // when it is finished
    ParticleStyle chips;  // at every hit
};

// The touchable `body` holds the picture. It stands in `root`, which holds the prize and the effects.
struct PickParts {
    Diamante& pick;
    Object& root;
    Object& body;
    Object& picture;
};

// Adds a pick to the game. With `window`, its body is seen and touched only inside that part of the root.
PickParts addPick(Object& field, Bonus& game, const PickLook& look, std::optional<Place> window = {});

// Makes a pick drift until it meets an obstacle. Its prize floats away, to leave the picks behind it in sight.
void setAdrift(const PickParts& parts, Vec2 direction);
// Spawns the game's picks at these points.
ThePirateSpawner& addSpawner(Object& field, Bonus& game, std::span<const Vec2> points);

// One turn of the sand lasts `turn` at full speed, of which the glass spends `flip` turning over.
WatchSandController& addHourglass(Object& field, Bonus& game, Vec2 at, Seconds turn, Seconds flip);

// A line at the foot of the screen that says how to play.
void addHint(Object& field, const Localized& words);

// A few small pieces, for a hit that does not break a pick.
ParticleStyle chipsOf(ParticleStyle burst);

}  // namespace vellorin
