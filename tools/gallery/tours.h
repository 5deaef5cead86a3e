// The tours that together pass every screen and pop-up of the game.
#pragma once

#include "playtest/visitor.h"

namespace vellorin {

struct Tour {
    std::string name;
    PreferenceMap profile;               // the saved game from which it starts
    std::function<void(Visitor&)> walk;  // from the first frame
};

std::vector<Tour> allTours();

}  // namespace vellorin
