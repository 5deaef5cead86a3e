// Finishing touches made of the presentation behaviours: shimmering words, running glints, swings and searchlights.
#pragma once

#include "presentation/color_effects.h"
#include "presentation/follow_way.h"
#include "scenes/widgets/widgets.h"

namespace vellorin {

// The label goes to and fro between its own colour and this one.
void shimmer(Label& words, Color color);
// The label takes this colour for a moment whenever `cue` is shown.
void blushOn(Object& cue, Label& words, Color color);

// A glint that runs from one point to the other, over and over.
void runningGlint(Object& parent, Vec2 from, Vec2 to);
// A glint that darts round the corners of a place until it is told to stop.
FollowWay& dartingGlint(Object& parent, Place place);

// A sheet of light over `target`, hidden. Each time it is shown it drains away downwards.
EffectImageSimple& drainingSheen(Object& target, Vec2 size, Color color, float velocity);

// These two are for screens that are built anew for each showing: hiding stops the one and upsets the other.
void swing(Object& target, float degrees, Seconds eachWay);
void searchlight(Object& parent, Vec2 foot, float degrees);

}  // namespace vellorin
