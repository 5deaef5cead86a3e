// One symbol of a theme: the identifier by which grids and the paytable know it, and the picture that a reel shows for
// it. The scene sets both, and nothing changes them.
#pragma once

#include <string_view>

#include "platform/graphics.h"

namespace vellorin {

class CardInfo : public Behaviour {
public:
    CardInfo(std::string_view identifier, Picture picture) : ID(identifier), sprite(picture) {}

    std::string_view ID;  // one of symbol::all, so it can be put in a Grid as it is
    Picture sprite;
};

}  // namespace vellorin
