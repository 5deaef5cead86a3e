// A text in the game's three languages. The wording follows the language of the run: Spanish, Portuguese, and English
// for everything else.
#pragma once

#include <string>
#include <string_view>

namespace vellorin {

struct Localized {
    std::string_view es, pt, en;

    std::string str() const;
};

}  // namespace vellorin
