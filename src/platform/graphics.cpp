/*
 * Walks a tree of objects and turns what is shown into quads and text on a canvas. An object's own
 * graphics are drawn before its children, and later siblings after earlier ones, so the last drawn
 * lies on top. Map, alpha and greyness are folded into the state handed down, while a clip is
 * narrowed on the way into a branch and put back on the way out.
 */
#include "platform/graphics.h"

#include <algorithm>

#include "platform/engine.h"

namespace vellorin {
namespace {

// Where a nine-slice is cut along one axis, on the screen and in the picture.
struct Cuts {
    std::array<float, 4> at, source;
};

Cuts cut(float from, float to, float native, float border, float shrink) {
    // A border over half the picture is held to half, so the cuts meet instead of crossing: 15 on
    // a picture 20 wide cuts at 0.5 twice.
    const float edge = std::min(border, native / 2);
    return {{from, from + edge * shrink, to - edge * shrink, to}, {0, edge / native, 1 - edge / native, 1}};
}

void drawNineSlice(Canvas& canvas, const Brush& brush, const Rect& area, const Transform& toWorld, Color color,
                   bool hollow) {
    // Needs a picture, as nothing here checks for null. The names are bound by the order of the
    // fields in PictureInfo.
    const auto& [name, native, border] = *brush.picture;
    // Where the borders do not fit they all shrink alike, so that corners keep their shape.
    const float shrink =
        std::min({1.f, area.size().x / std::min(2 * border, native.x), area.size().y / std::min(2 * border, native.y)});
    // A border of 20 on a large picture and an area 30 wide shrinks by 0.75: the cuts lie 15 from
    // either side and the middle column has no width.
    const Cuts x = cut(area.min.x, area.max.x, native.x, border, shrink);
    const Cuts y = cut(area.min.y, area.max.y, native.y, border, shrink);
    std::array<Quad, 9> quads;
    std::size_t count = 0;
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            if (hollow && row == 1 && column == 1) continue;
            Quad& quad = quads[count++];
            quad = quadOf({{x.at[column], y.at[row]}, {x.at[column + 1], y.at[row + 1]}}, toWorld, color);
            quad.source = {{x.source[column], y.source[row]}, {x.source[column + 1], y.source[row + 1]}};
        }
    }
    canvas.drawQuads(brush, std::span(quads).first(count));
}

void drawBranch(const Object& object, Canvas& canvas, DrawState state, const std::optional<Rect>& clip) {
    // Ends the walk for the whole branch, so a Standby below a fully transparent object is not
    // reached either.
    if (!object.activeSelf() || object.alpha <= 0) return;
    state = {state.toWorld * object.localTransform(), state.alpha * object.alpha, state.grey || object.grey};
    for (const Graphic* graphic : object.graphics()) {
        if (graphic->enabled()) graphic->draw(canvas, state);
    }
    std::optional<Rect> inner = clip;
    if (object.clips) {
        // The window is the upright box around the rectangle, even when the object is turned. It
        // applies to the children only, since the object's own graphics are already drawn.
        const Rect window = state.toWorld.bounds(object.rect());
        inner = clip ? clip->intersection(window) : window;
        canvas.setClip(inner);
    }
    for (const auto& child : object.children()) drawBranch(*child, canvas, state, inner);
    // Siblings drawn after this branch must not be cut by its window.
    if (object.clips) canvas.setClip(clip);
}

}  // namespace

Picture::Picture(std::string_view name) : info_(engine().host().assets.picture(name)) {
    if (!info_) engine().reportMissing(name);
}

Quad quadOf(const Rect& local, const Transform& toWorld, Color color) {
    return {.corners = {toWorld(local.min), toWorld({local.max.x, local.min.y}), toWorld(local.max),
                        toWorld({local.min.x, local.max.y})},
            .color = color};
}

void Image::showAtNativeSize(Picture shown) {
    picture = shown;
    object().size = shown.size();
}

void Image::draw(Canvas& canvas, const DrawState& state) const {
    // Written as a negation so that a fill amount that is not a number draws nothing too.
    if (color.a <= 0 || !(fillAmount > 0)) return;
    const float share = std::min(fillAmount, 1.f);
    const Vec2 drawn = fill == Fill::fromLeft ? Vec2{share, 1} : Vec2{1, share};
    Rect area = object().rect();
    area.max = area.min + Vec2{area.size().x * drawn.x, area.size().y * drawn.y};

    const Brush brush{picture.info(), blend, state.grey};
    if (picture && picture.info()->border > 0) {
        drawNineSlice(canvas, brush, area, state.toWorld, colorIn(state), hollow);
        return;
    }
    Quad quad = quadOf(area, state.toWorld, colorIn(state));
    // The picture is cut by the same share as the area, so it is cropped and not squeezed.
    quad.source.max = drawn;
    canvas.drawQuads(brush, {&quad, 1});
}

void Label::draw(Canvas& canvas, const DrawState& state) const {
    if (text.empty() || color.a <= 0) return;
    Color ink = colorIn(state);
    // The canvas gets no grey flag for text, so the ink itself is greyed here; white becomes 0.84.
    if (state.grey) ink.r = ink.g = ink.b = (ink.r + ink.g + ink.b) * 0.28f;
    canvas.drawText(text, style, object().rect(), state.toWorld, ink);
}

void LineRenderer::draw(Canvas& canvas, const DrawState& state) const {
    // Half the band's width across the stretch that leads to point i.
    const auto across = [&](std::size_t i) {
        // The first and last points have one stretch each, so an index beyond the ends falls back
        // on it. The loop below needs two points, which keeps this range valid.
        i = std::clamp<std::size_t>(i, 1, points.size() - 1);
        const Vec2 along = (points[i] - points[i - 1]).xy();
        return Vec2{-along.y, along.x} * (width / 2 / std::max(length(along), 0.001f));
    };
    // Neighbouring stretches share a mitred edge.
    const auto mitre = [&](std::size_t i) {
        const Vec2 mean = (across(i) + across(i + 1)) * 0.5f;
        // At a right angle with width 4, the mean is 1.41 long and grows to 2.83, which reaches
        // the corner. The lower bound of a sixth of the width keeps the stretch to 3, so sharp
        // turns do not grow long spikes.
        const float stretch = width / 2 / std::max(length(mean), width / 6);
        return mean * (stretch * stretch);
    };
    for (std::size_t i = 1; i < points.size(); ++i) {
        const Vec2 from = points[i - 1].xy(), to = points[i].xy();
        // The points are in world coordinates already, so the state's map is not applied.
        const Quad quad{.corners = {from - mitre(i - 1), to - mitre(i), to + mitre(i), from + mitre(i - 1)},
                        .color = colorIn(state)};
        canvas.drawQuads({picture.info()}, {&quad, 1});
    }
}

void Standby::draw(Canvas& canvas, const DrawState&) const {
    for (const Picture& picture : pictures) {
        if (picture) canvas.keepReady(*picture.info());
    }
}

void drawTree(const Object& root, Canvas& canvas) {
    drawBranch(root, canvas, {}, std::nullopt);
}

}  // namespace vellorin
