// Looks an effect up by the number that a caller passes. A number outside the list is logged and gives null.
#pragma once

#include <string>
#include <vector>

#include "platform/engine.h"

namespace vellorin {

// For lists of handles or of templates; an empty entry counts as absent.
template <class Effect>
const Effect* effectAt(const std::vector<Effect>& effects, int number) {
    const auto index = static_cast<std::size_t>(number);
    if (index < effects.size() && effects[index]) return &effects[index];
    logLine("This scene has no effect " + std::to_string(number));
    return nullptr;
}

}  // namespace vellorin
