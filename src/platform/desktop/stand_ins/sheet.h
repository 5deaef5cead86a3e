// The pieces of the stand-ins' sheets. They are light and plain on purpose: what the device shows must not be taken for
// a part of the game.
#pragma once

#include <string>
#include <string_view>

#include "platform/graphics.h"
#include "platform/touch.h"

namespace vellorin::sheet {

inline constexpr Color paper = rgb(0xfbfaff);
inline constexpr Color mist = rgb(0xe6e3f0);
inline constexpr Color ink = rgb(0x221d33);
inline constexpr Color faint = rgb(0x5d5873);
inline constexpr Color accent = rgb(0x1f8f55);

// A text of the device. It follows the device's language, not the one chosen in the game.
struct Wording {
    std::string_view es, pt, en;

    std::string str() const;
};

struct Box {
    Vec2 at, size;
};

struct Type {
    float size = 22;
    Color color = ink;
    Font font = Font::body;
    Align align = Align::left;
};

// Makes `root` take every touch on the screen and darken it.
void cover(Object& root, float darkness);
Image& picture(Object& parent, Picture shown, Box box);
// A rounded rectangle.
Object& plate(Object& parent, Color color, Box box);
Label& write(Object& parent, std::string text, Type type, Box box);
Button& key(Object& parent, std::string name, const Wording& words, Color color, Color lettering, Box box);

}  // namespace vellorin::sheet
