// Measures what is on screen against the game's own standards: type of 18 px or more that the window does not cut,
// and controls of 64 px or more.
#pragma once

#include <map>

#include "platform/desktop/typeface.h"
#include "playtest/driver.h"

namespace vellorin {

class Inspector {
public:
    // A line for each label or control that falls short.
    std::vector<std::string> faultsOf(Driver& game);

private:
    AssetFolder assets_;
    std::map<Font, Typeface> faces_;
};

}  // namespace vellorin
