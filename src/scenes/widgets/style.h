// The one palette, and the looks of texts and buttons, that all screens share.
#pragma once

#include <string_view>

#include "platform/canvas.h"

namespace vellorin {

namespace palette {
// The palette names are shared by the looks below, so a change of one colour here reaches each
// look built on it.
inline constexpr Color night = rgb(0x1b0f3b);
inline constexpr Color ink = rgb(0x24103f);
inline constexpr Color lilac = rgb(0xd9c8ff);
inline constexpr Color cream = rgb(0xfff6dc);
inline constexpr Color gold = rgb(0xffd54a);
inline constexpr Color green = rgb(0x7be34a);
inline constexpr Color red = rgb(0xff6262);
inline constexpr Color blue = rgb(0x57c8ff);
inline constexpr Color pink = rgb(0xff7ad9);
inline constexpr Color white{};
}  // namespace palette

// Each method gives back a changed copy, so calls can be chained, as in
// text::title.sized(20).wrapped(), and the shared constants stay as they are.
struct TextLook {
    TextStyle style;
    Color color;

    // The outline shrinks or grows with the letters: title, of size 40 and outline 3, gets 3 * 20
    // / 40 = 1.5 from sized(20). The look's own size is the divisor, so it must not be zero.
    constexpr TextLook sized(float size) const {
        TextLook look = *this;
        look.style.outline *= size / style.size;
        look.style.size = size;
        return look;
    }
    // Replaces `color` alone. An outlineColor or shade set in the style stays, so a recoloured
    // prize keeps both of its own.
    constexpr TextLook colored(Color other) const { return {style, other}; }
    constexpr TextLook aligned(Align align) const {
        TextLook look = *this;
        look.style.align = align;
        return look;
    }
    // Goes one way: no method here turns wrapping off again, and body, note and speech wrap from
    // the start.
    constexpr TextLook wrapped() const {
        TextLook look = *this;
        look.style.wrap = true;
        return look;
    }
};

namespace text {
inline constexpr TextLook title{{.font = Font::script, .size = 40, .outline = 3}, palette::cream};
inline constexpr TextLook heading{{.font = Font::heavy, .size = 30, .outline = 2.5f}, palette::gold};
inline constexpr TextLook body{{.size = 24, .wrap = true}, palette::cream};
inline constexpr TextLook note{{.size = 20, .wrap = true}, palette::lilac};
inline constexpr TextLook number{{.font = Font::heavy, .size = 28, .outline = 2.5f}, palette::white};
inline constexpr TextLook button{{.font = Font::heavy, .size = 28, .outline = 2.5f}, palette::white};
// An outline of 0 stays 0 through sized(), whatever the new size.
inline constexpr TextLook speech{{.size = 23, .wrap = true, .outline = 0}, palette::ink};
// Large golden lettering, for prizes and banners.
inline constexpr TextLook prize{
    {.font = Font::heavy, .size = 64, .outline = 4.5f, .outlineColor = rgb(0x4a2004), .shade = rgb(0xffa82e)},
    rgb(0xfffbc8)};
}  // namespace text

struct ButtonLook {
    // blankButton() draws `plate` and roundButton() draws `round`. Both are views, so the names
    // must outlive the look, as literals do.
    std::string_view plate, round;
};

namespace style {
inline constexpr ButtonLook confirm{"ui/button_green", "ui/round_green"};
inline constexpr ButtonLook cancel{"ui/button_red", "ui/round_red"};
inline constexpr ButtonLook info{"ui/button_blue", "ui/round_blue"};
inline constexpr ButtonLook premium{"ui/button_gold", "ui/round_gold"};
inline constexpr ButtonLook plain{"ui/button_purple", "ui/round_purple"};
}  // namespace style

}  // namespace vellorin
