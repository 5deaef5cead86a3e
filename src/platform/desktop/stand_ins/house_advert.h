// What the advert stand-ins show: a full-screen advert for one of the game's own machines.
#pragma once

#include "platform/object.h"

namespace vellorin {

inline constexpr Seconds houseVideoLength = 5s;

enum class AdvertKind { video, still };

// Covers the screen until it is skipped or, for a video, has run to its end; `ended` is then told which.
Object& showHouseAdvert(AdvertKind kind, std::function<void(bool watchedToTheEnd)> ended);

}  // namespace vellorin
