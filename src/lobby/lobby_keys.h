// What the lobby keeps in the saved game.
#pragma once

#include "profile/stored.h"

namespace vellorin {

// How far one of the two collection tutorials has come.
namespace tutorialStep {
inline constexpr int notStarted = 0;
inline constexpr int prompted = 1;   // by the lobby
inline constexpr int handShown = 2;  // in the collection
inline constexpr int done = 3;
}  // namespace tutorialStep

namespace keys {
inline constexpr StoredInt sendToWorkStep{"SendToWorkACharacter"};
inline constexpr StoredInt silverStep{"SilverACharacter"};

inline constexpr StoredInt machinePurchases{"TutoInit"};
inline constexpr StoredInt rated{"GoToComment"};
inline constexpr StoredInt giftsPaid{"AmountGiftsHasbeenpayed"};
inline constexpr StoredInt neighboursShown{"SlotsStatus"};

// The counts of completed spin chests at which something is next due.
inline constexpr StoredInt ratePromptDue{"HowOftenCommentGame", 3};
inline constexpr StoredInt idleReminderDue{"IddleFriendNotify", 5};
inline constexpr StoredInt giftDue{"MaximumGift", 12};
}  // namespace keys

}  // namespace vellorin
