// The eighteen characters: who they are, how they look and which power-ups they carry.
#pragma once

#include <string>
#include <string_view>

namespace vellorin {

class Object;

// Adds one card for each character to `container`.
void addRoster(Object& container);

// The name on the card of rival 1 to 18.
std::string_view rivalCardName(int rival);

// The picture of a card by its name, or of rival 1 to 18. Poses 0 and 1 stand, and pose 2 celebrates.
std::string characterPicture(std::string_view cardName, int pose = 0);
std::string rivalPicture(int rival, int pose = 0);

}  // namespace vellorin
