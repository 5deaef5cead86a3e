// Sets a text in a box: breaks it into lines, aligns them, and shrinks the type until all of it fits.
#pragma once

#include <vector>

#include "platform/canvas.h"

namespace vellorin {

class Typeface;

struct TextLayout {
    struct Letter {
        char32_t character;
        Vec2 pen;  // on the baseline, from the middle of the box
    };

    float size = 0;  // of the type, once shrunk
    std::vector<Letter> letters;
};

// The capitals, not the font's line, are what is centred vertically. A side of the box that is 0 sets no limit.
TextLayout layOut(std::string_view utf8, const TextStyle& style, Vec2 box, Typeface& face);

}  // namespace vellorin
