/*
 * Gathers a frame as triangles in window pixels and sends them at the end. beginFrame() sets the
 * viewport and empties the lists; drawQuads() and drawText() both lead to addQuad(), which appends
 * vertices and opens a batch when texture, blend mode or clip changes; endFrame() sends the
 * batches in that order. Until then an opaque quad that fills the view can still throw away what
 * was gathered under it. Batches hold plain texture pointers, so beginFrame() clears them before
 * the atlas may drop its pages.
 */
#include "platform/desktop/sdl_canvas.h"

#include <algorithm>
#include <cmath>

namespace vellorin {
namespace {

// Below this many pixels of the layout, a batch of its own costs an opaque quad more than blending would.
constexpr float areaWorthABatch = 128 * 128;
constexpr std::uint64_t framesLayoutKept = 60;

Rect boundsOf(const Quad& quad) {
    const auto& [a, b, c, d] = quad.corners;
    const auto [left, right] = std::minmax({a.x, b.x, c.x, d.x});
    const auto [bottom, top] = std::minmax({a.y, b.y, c.y, d.y});
    return {{left, bottom}, {right, top}};
}

Rect grown(const Rect& rect, float by) {
    return {rect.min - Vec2{by, by}, rect.max + Vec2{by, by}};
}

bool encloses(const Rect& outer, const Rect& inner) {
    return outer.contains(inner.min) && outer.contains(inner.max);
}

// The comparison is exact, so a quad turned even slightly is blended whole; pieceOf() would not
// fit it.
bool isUpright(const Quad& quad) {
    return quad.corners[0].y == quad.corners[1].y && quad.corners[0].x == quad.corners[3].x;
}

// Sides are cut off at 0, or two negative ones would multiply to a positive area.
float areaOf(const Rect& rect) {
    return std::max(rect.size().x, 0.f) * std::max(rect.size().y, 0.f);
}

// The piece of an upright quad that shows this part of its source.
Quad pieceOf(const Quad& quad, const Rect& part) {
    // Linear between opposite corners: a quad from x 100 to 300 that shows u 0 to 1 has u 0.25 at
    // x 150. The source must have an area.
    const auto corner = [&](float u, float v) {
        const Vec2 share = Vec2{u, v} - quad.source.min, whole = quad.source.size();
        return Vec2{std::lerp(quad.corners[0].x, quad.corners[2].x, share.x / whole.x),
                    std::lerp(quad.corners[0].y, quad.corners[2].y, share.y / whole.y)};
    };
    const auto& [low, high] = part;
    return {
        {corner(low.x, low.y), corner(high.x, low.y), corner(high.x, high.y), corner(low.x, high.y)}, part, quad.color};
}

// Below, above, to the left and to the right of `inner`.
std::array<Rect, 4> marginsBetween(const Rect& outer, const Rect& inner) {
    // The first two take the full width and the others only the height of `inner`, so no corner is
    // blended twice.
    return {{{outer.min, {outer.max.x, inner.min.y}},
             {{outer.min.x, inner.max.y}, outer.max},
             {{outer.min.x, inner.min.y}, {inner.min.x, inner.max.y}},
             {{inner.max.x, inner.min.y}, {outer.max.x, inner.max.y}}}};
}

// Pixels of the layout to one of the picture, along the axis that is stretched more.
float magnificationOf(const Quad& quad, const PictureInfo& picture) {
    const Vec2 part = quad.source.size();
    return std::max(length(quad.corners[1] - quad.corners[0]) / std::abs(part.x * picture.size.x),
                    length(quad.corners[3] - quad.corners[0]) / std::abs(part.y * picture.size.y));
}

// Text whose size is changing borrows the next size up on a coarse ladder, so that animations do not flood the atlas.
int rasterSize(float pixelSize, bool steady) {
    pixelSize = std::min(pixelSize, float{GlyphAtlas::largestSize});
    if (steady) return std::max(1, static_cast<int>(std::lround(pixelSize)));
    constexpr std::array ladder{16, 24, 36, 54, 80, 120, 180, GlyphAtlas::largestSize};
    // A rung may be enlarged by a tenth: 17 takes 16, but 18 takes 24. The cap at largestSize
    // ensures that a rung is found.
    return *std::ranges::find_if(ladder, [&](int rung) { return static_cast<float>(rung) * 1.1f >= pixelSize; });
}

}  // namespace

SdlCanvas::SdlCanvas(SDL_Renderer* renderer, const AssetFolder& assets)
    : renderer_(renderer), format_(renderer), textures_(renderer, assets, format_), atlas_(renderer, assets, format_) {}

void SdlCanvas::beginFrame(Viewport viewport) {
    viewport_ = viewport;
    toWindow_ = viewport.toWindow();
    setClip(std::nullopt);
    vertices_.clear();
    batches_.clear();
    covered_ = false;

    textures_.beginFrame(viewport.scale());
    atlas_.beginFrame();
    lastTextSizes_.swap(textSizes_);
    textSizes_.clear();
    // A layout goes at the second sweep after its last use: drawn last in frame 59 it goes at 120,
    // in frame 60 at 180.
    if (++frame_ % framesLayoutKept == 0) {
        std::erase_if(layouts_, [](const auto& entry) { return !entry.second.drawnLately; });
        for (auto& [key, kept] : layouts_) kept.drawnLately = false;
    }
}

void SdlCanvas::endFrame() {
    if (!covered_) {
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
    }
    // The vertices lie in one array in batch order, so addQuad() must keep each batch's count in
    // step with what it appends.
    const SDL_Vertex* next = vertices_.data();
    for (const Batch& batch : batches_) {
        SDL_RenderSetClipRect(renderer_, &batch.clip);
        if (batch.texture) {
            SDL_SetTextureBlendMode(batch.texture, batch.mode);
        } else {
            SDL_SetRenderDrawBlendMode(renderer_, batch.mode);
        }
        SDL_RenderGeometry(renderer_, batch.texture, next, batch.vertices, nullptr, 0);
        next += batch.vertices;
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
}

void SdlCanvas::setClip(std::optional<Rect> world) {
    clip_ = world ? viewport_.visible().intersection(*world) : viewport_.visible();
    // Stays empty when nothing of the clip is in view, and the drawing calls test for that first.
    clipPixels_ = {};
    if (!(clip_.size().x > 0 && clip_.size().y > 0)) return;
    const Rect pixels = toWindow_.bounds(clip_);
    const auto whole = [](float value) { return static_cast<int>(std::lround(value)); };
    // Measured between rounded edges, so that clips sharing an edge meet: 10.4 to 20.6 becomes 10
    // with a width of 11, ending at 21.
    clipPixels_ = {whole(pixels.min.x), whole(pixels.min.y), whole(pixels.max.x) - whole(pixels.min.x),
                   whole(pixels.max.y) - whole(pixels.min.y)};
}

void SdlCanvas::drawQuads(const Brush& brush, std::span<const Quad> quads) {
    if (SDL_RectEmpty(&clipPixels_)) return;
    const Textures::Sheet* sheet = nullptr;
    for (const Quad& quad : quads) {
        const Rect bounds = boundsOf(quad);
        const float area = areaOf(bounds);
        if (!(area > 0) || quad.color.a <= 0 || !bounds.overlaps(clip_)) continue;

        SDL_Texture* texture = nullptr;
        Rect solid = quad.source;
        if (brush.picture) {
            const float magnification = magnificationOf(quad, *brush.picture) * viewport_.scale();
            // Fetched at the first quad in view, so a picture wholly out of view asks for no
            // sheet. Later quads share it but pick their own level.
            if (!sheet) sheet = &textures_.sheet(*brush.picture, brush.grey, magnification);
            texture = textures_.level(*sheet, magnification);
            solid = solid.intersection(sheet->solid);
        }
        // The opaque part must be large: 400 by 100 with 30% solid is 12000, below 16384, and is
        // blended whole. A source without area gives 0 / 0, which fails the comparison and so
        // never reaches the division in pieceOf().
        const bool hides = brush.blend == Blend::normal && quad.color.a >= 1 && isUpright(quad) &&
                           area * areaOf(solid) / areaOf(quad.source) >= areaWorthABatch;
        if (!hides) {
            addPiece(texture, format_.mode(brush.blend), quad, brush.grey);
            continue;
        }
        const Quad core = pieceOf(quad, solid);
        // Must come before the core is added, or the core would be thrown away too.
        dropWhatIsUnder(boundsOf(core));
        addPiece(texture, SDL_BLENDMODE_NONE, core, brush.grey);
        for (const Rect& margin : marginsBetween(quad.source, solid)) {
            if (areaOf(margin) > 0) addPiece(texture, format_.mode(brush.blend), pieceOf(quad, margin), brush.grey);
        }
    }
}

// Only where it covers all that is in view.
void SdlCanvas::dropWhatIsUnder(const Rect& opaque) {
    // The slack of a quarter unit keeps rounding at the edges from spoiling the match.
    const Rect seen = grown(opaque.intersection(clip_), 0.25f);
    if (!encloses(seen, viewport_.visible())) return;
    vertices_.clear();
    batches_.clear();
    // Assigned even when false, as an earlier cover has just been cleared with the rest. Covering
    // the view is not taken to mean covering the window.
    covered_ = encloses(toWindow_.bounds(seen), {{}, viewport_.pixels});
}

void SdlCanvas::addPiece(SDL_Texture* texture, SDL_BlendMode mode, const Quad& quad, bool grey) {
    Color color = quad.color;
    if (grey) color.r = color.g = color.b = (color.r + color.g + color.b) / 3;
    const auto& [a, b, c, d] = quad.corners;
    addQuad(texture, mode, {toWindow_(a), toWindow_(b), toWindow_(c), toWindow_(d)}, quad.source, color, color);
}

void SdlCanvas::drawText(std::string_view text, const TextStyle& style, const Rect& box, const Transform& toWorld,
                         Color color) {
    const bool bounded = box.size().x > 0 && box.size().y > 0;
    // A box without area does not tell where the text lies, so such text is not skipped by it.
    if (SDL_RectEmpty(&clipPixels_) || (bounded && !toWorld.bounds(grown(box, style.size)).overlaps(clip_))) return;
    const TextLayout& layout = layoutOf(text, style, box.size());
    const Transform toPixels = toWindow_ * toWorld;
    const float pixelSize = layout.size * std::max(length(toPixels.right), length(toPixels.up));
    if (!(pixelSize >= 1)) return;

    // This also notes the size for the next frame, so it must run for steady and changing text
    // alike.
    const bool steady = holdsSteady(pixelSize);
    const int size = rasterSize(pixelSize, steady);
    const float texel = layout.size / static_cast<float>(size);  // in the label's own units
    const float capHeight = atlas_.face(style.font).capHeight() * static_cast<float>(size);
    const SDL_BlendMode mode = format_.mode(Blend::normal);

    const auto drawLetters = [&](float outline, Color ink, Color shade) {
        for (const auto& [character, pen] : layout.letters) {
            const GlyphAtlas::Glyph& glyph = atlas_.glyph(style.font, character, size, outline);
            if (!glyph.page) continue;
            Transform place{toPixels.right * texel, toPixels.up * texel, toPixels(box.centre() + pen)};
            // Whole pixel rows keep resting text sharp; while the size changes, rounding would
            // make it jump.
            if (steady && place.right.y == 0) place.origin.y = std::round(place.origin.y);
            const auto& [low, high] = glyph.box;
            // Full shade at the baseline and below, none from cap height up: with capitals 40
            // high, y 10 is a quarter of the way.
            const auto inkAt = [&](float y) { return ink * mix(shade, Color{}, std::clamp(y / capHeight, 0.f, 1.f)); };
            addQuad(glyph.page, mode, {place(low), place({high.x, low.y}), place(high), place({low.x, high.y})},
                    glyph.source, inkAt(low.y), inkAt(high.y));
        }
    };
    // The outline shrinks with the type. All of it goes first, or it would cut into the letter before.
    if (style.outline > 0) {
        // From the style's units to raster pixels: an outline of 3 on size 30, rasterised at 60,
        // is 6.
        drawLetters(style.outline / style.size * static_cast<float>(size),
                    style.outlineColor.withAlpha(style.outlineColor.a * color.a), {});
    }
    drawLetters(0, color, style.shade);
}

void SdlCanvas::addQuad(SDL_Texture* texture, SDL_BlendMode mode, const std::array<Vec2, 4>& corners,
                        const Rect& source, Color foot, Color head) {
    // Only the last batch is looked at, since joining an earlier one would change what lies on
    // top.
    if (batches_.empty() || batches_.back().texture != texture || batches_.back().mode != mode ||
        !SDL_RectEquals(&batches_.back().clip, &clipPixels_)) {
        batches_.push_back({texture, mode, clipPixels_});
    }
    const SDL_Color lower = format_.vertexColor(foot), upper = format_.vertexColor(head);
    const auto vertex = [&](std::size_t corner, SDL_Color color, float u, float v) {
        // Sources count v upwards, SDL downwards.
        return SDL_Vertex{{corners[corner].x, corners[corner].y}, color, {u, 1 - v}};
    };
    const SDL_Vertex a = vertex(0, lower, source.min.x, source.min.y), b = vertex(1, lower, source.max.x, source.min.y),
                     c = vertex(2, upper, source.max.x, source.max.y), d = vertex(3, upper, source.min.x, source.max.y);
    vertices_.insert(vertices_.end(), {a, b, c, a, c, d});
    batches_.back().vertices += 6;
}

const TextLayout& SdlCanvas::layoutOf(std::string_view text, const TextStyle& style, Vec2 box) {
    // The lookup uses a view of the text, and the map's own key copies it on a miss. Whatever the
    // layout depends on must be in the key, or a stale one is returned.
    const LayoutKey<std::string_view> key{text,       style.font,    style.size, style.align,
                                          style.wrap, style.outline, box.x,      box.y};
    auto found = layouts_.find(key);
    if (found == layouts_.end()) {
        found = layouts_.emplace(key, KeptLayout{layOut(text, style, box, atlas_.face(style.font))}).first;
    }
    found->second.drawnLately = true;
    return found->second.layout;
}

// Whether text of just this size was drawn in the frame before.
bool SdlCanvas::holdsSteady(float pixelSize) {
    // Sizes are compared exactly. Text that first appears at 30 is drawn from the rung of 36, then
    // from a raster of 30 if the next frame asks for the same size. The first frame has none
    // before it, so there every size counts as steady.
    if (std::ranges::find(textSizes_, pixelSize) == textSizes_.end()) textSizes_.push_back(pixelSize);
    return frame_ == 1 || std::ranges::find(lastTextSizes_, pixelSize) != lastTextSizes_.end();
}

}  // namespace vellorin
