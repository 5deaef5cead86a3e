// What the engine draws on: textured quads and text, in the coordinates of the layout. A port supplies one.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/geometry.h"

namespace vellorin {

// What is known of a picture without loading it.
struct PictureInfo {
    std::string name;  // "themes/fruits/wild"
    Vec2 size;
    float border = 0;  // above 0: nine-slice, the border keeps its size while the middle stretches
};

enum class Blend { normal, additive };

struct Brush {
    const PictureInfo* picture = nullptr;  // none: plain colour
    Blend blend = Blend::normal;
    bool grey = false;
};

struct Quad {
    std::array<Vec2, 4> corners;  // lower left, lower right, upper right, upper left
    Rect source{{0, 0}, {1, 1}};  // the part of the picture, y up
    Color color;
};

enum class Font { body, heavy, script };
enum class Align { left, centre, right };

struct TextStyle {
    Font font = Font::body;
    float size = 24;
    Align align = Align::centre;
    bool wrap = false;
    float outline = 2;  // width in layout pixels; it also drops a little, as a shadow
    Color outlineColor = rgb(0x24103f);
    Color shade;  // multiplies the colour towards the foot of each line
};

class Canvas {
public:
    virtual ~Canvas() = default;

    virtual void drawQuads(const Brush& brush, std::span<const Quad> quads) = 0;
    // The text is centred vertically in `box` and shrinks until it fits. The colour's alpha covers the outline too.
    virtual void drawText(std::string_view text, const TextStyle& style, const Rect& box, const Transform& toWorld,
                          Color color) = 0;
    virtual void setClip(std::optional<Rect> world) = 0;
    // Said in every frame of a picture that may be drawn at any moment, and is too large to be read only then.
    virtual void keepReady(const PictureInfo&) {}
};

}  // namespace vellorin
