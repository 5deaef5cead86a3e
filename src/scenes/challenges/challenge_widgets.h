// What the challenge menu and the challenge panel of a machine both show.
#pragma once

#include <array>

#include "progression/challenges/challenges.h"
#include "scenes/widgets/widgets.h"

namespace vellorin {

// One hidden portrait for each rival, 260 x 320, with its name on a plate at its feet.
std::array<Ref<Object>, Challenges::rivalCount> rivalPortraits(Object& parent, int pose, Place place);

// The coins that a challenge needs in hand, costs and pays, side by side on one plate.
void challengeTerms(Object& parent, Place place);

// The hidden pop-up that tells a player who cannot enter how many coins it takes.
Object& needMoreMoneyPopup(Object& parent);

// The whole time of a challenge, as "1:20".
std::string challengeTimeText();

// The object that a machine loads in challenge mode.
void buildChallengePanel(Object& root);

}  // namespace vellorin
