// Where the player stands with spin chests and the MAX chest, read from the profile. The bars, the MAX chest and the
// spin chest all go by these rules, so that they agree after a restart at any moment.
#pragma once

#include "progression/chests/chests.h"

namespace vellorin {

inline constexpr int topMaxStage = 4;

// Kept within what play can reach, whatever is stored. The saved chests include those that a spin chest shown and not
// yet collected stands for; only the others count toward the MAX chest.
int savedChests();
int chestsTowardMax();
int maxChestSize();
int maxChestStage();  // 0: locked

// From the ninth session on.
bool chestsCanBeSaved();
// Whether the lobby has a spin chest to pay.
bool spinChestEarned();
// Whether the bar is full with a chest that the saved ones do not include, because the player has not yet chosen
// between saving and collecting it.
bool fullBarIsUndecided();

// Whether the chest of a full bar is the last that the MAX chest needs.
bool thisChestFillsMax();
// Whether the MAX chest has been filled and not yet paid.
bool maxChestEarned();
// The chest that the current stage pays, which must not be 0.
Chests maxChestKind();
// Whether it also lights a star of the bubble bonus.
bool maxStageLightsStar();
// The MAX chest is being credited: on to the next stage, with only the spin chests left to collect, and the star
// that the stage lights, with the raise of a bubble that it fills, stored in the same frame.
void settleMaxChest();

}  // namespace vellorin
