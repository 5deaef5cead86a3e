// The behaviours that are seen: pictures, labels and lines. Each fills its object's rectangle and is drawn while it is
// enabled on a shown object.
#pragma once

#include <string>
#include <vector>

#include "platform/behaviour.h"
#include "platform/canvas.h"

namespace vellorin {

// A picture by name, such as "icons/coin". Naming one that does not exist is recorded by the engine, and tests fail on
// it.
class Picture {
public:
    Picture() = default;
    Picture(std::string_view name);
    Picture(const char* name) : Picture(std::string_view(name)) {}
    Picture(const std::string& name) : Picture(std::string_view(name)) {}

    const PictureInfo* info() const { return info_; }
    Vec2 size() const { return info_ ? info_->size : Vec2{}; }
    explicit operator bool() const { return info_ != nullptr; }
    friend bool operator==(const Picture&, const Picture&) = default;

private:
    const PictureInfo* info_ = nullptr;
};

// What an object inherits from those above it when it is drawn.
struct DrawState {
    Transform toWorld;
    float alpha = 1;
    bool grey = false;
};

class Graphic : public Behaviour {
public:
    Color color;

    virtual void draw(Canvas& canvas, const DrawState& state) const = 0;

protected:
    Color colorIn(const DrawState& state) const { return color.withAlpha(color.a * state.alpha); }
};

// A picture, or without one a rectangle of plain colour. A picture with a border is stretched as a nine-slice.
class Image : public Graphic {
public:
    enum class Fill { fromLeft, fromBottom };

    explicit Image(Picture shown = {}) : picture(shown) {}

    Picture picture;
    Blend blend = Blend::normal;
    float fillAmount = 1;  // the share that is drawn: a plain picture is cut, a nine-slice is shortened
    Fill fill = Fill::fromLeft;
    bool hollow = false;  // a nine-slice whose middle is empty and need not be drawn

    // Changes the picture, and gives the object that picture's own size.
    void showAtNativeSize(Picture shown);
    void draw(Canvas& canvas, const DrawState& state) const override;
};

class Label : public Graphic {
public:
    std::string text;
    TextStyle style;

    void setNumber(long long number) { text = std::to_string(number); }
    void draw(Canvas& canvas, const DrawState& state) const override;
};

// A band through points of the world; the picture runs along each stretch.
class LineRenderer : public Graphic {
public:
    std::vector<Vec3> points;
    float width = 4;
    Picture picture;

    void draw(Canvas& canvas, const DrawState& state) const override;
};

// Shows nothing, but has large pictures kept ready, so that the frame that first shows one does not wait for it.
class Standby : public Graphic {
public:
    std::vector<Picture> pictures;

    void draw(Canvas& canvas, const DrawState& state) const override;
};

Quad quadOf(const Rect& local, const Transform& toWorld, Color color);
void drawTree(const Object& root, Canvas& canvas);

}  // namespace vellorin
