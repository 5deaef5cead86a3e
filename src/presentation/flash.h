// The sign that a balance is short: an overlay fades in and straight out again.
#pragma once

#include "platform/object.h"

namespace vellorin {

inline constexpr Seconds flashFade = 0.3s;  // each way

void flash(Object& overlay);

}  // namespace vellorin
