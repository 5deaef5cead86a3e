// Saved games to start from: sound ones at three ages, and the keys and values with which to spoil them.
#pragma once

#include "playtest/driver.h"

namespace vellorin::soak {

enum class Age { fresh, midGame, late };

// The seed also decides the details of the profile, the language and the shape of the window.
Launch launchAt(Age age, std::uint64_t seed);

// Every key that the game stores, a numbered family to an entry.
const std::vector<std::vector<std::string>>& storedKeyFamilies();
bool isListedKey(std::string_view key);

// Of all three types, so that each is of the wrong type for some keys.
const std::vector<Preference>& absurdValues();

}  // namespace vellorin::soak
