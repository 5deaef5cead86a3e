/*
 * Turns a request for a character into a rectangle of a texture. glyph() looks it up by a packed
 * key and, on a miss, rasterises it, outlines it if asked and hands it to pack(), which finds room
 * through shelfFor() and uploads the texels. The result holds a plain pointer to its page, so
 * pages are dropped only in beginFrame(), before the frame asks for glyphs.
 */
#include "platform/desktop/glyph_atlas.h"

#include <algorithm>
#include <cmath>

namespace vellorin {
namespace {

constexpr int pageSide = 1024;
constexpr std::size_t pagesKept = 3;
constexpr int fewestFramesKept = 120;  // a screen that needs more pages than that must not start again every frame
constexpr int framesBetweenSurveys = 10 * 60;
constexpr int padding = 2;         // clear pixels round a glyph: one is drawn, and filtering reads the other
constexpr float outlineSteps = 4;  // to a pixel
constexpr float widestOutline = 48;
constexpr float dropShare = 0.6f;  // of the outline's width

}  // namespace

void GlyphAtlas::beginFrame() {
    ++framesSinceEmptied_;
    const bool full = pages_.size() > pagesKept && framesSinceEmptied_ >= fewestFramesKept;
    const bool stale = framesSinceEmptied_ % framesBetweenSurveys == 0 && hasPagesToSpare();
    if (!full && !stale) return;
    // Glyphs and shelves point into the pages, so the three go together. The typefaces stay
    // loaded.
    glyphs_.clear();
    shelves_.clear();
    pages_.clear();
    framesSinceEmptied_ = 0;
}

// Whether what was drawn since the last survey would fit, loosely packed, in fewer pages.
bool GlyphAtlas::hasPagesToSpare() {
    float pagesInUse = 0;
    for (auto& [key, glyph] : glyphs_) {
        if (std::exchange(glyph.drawnLately, false)) pagesInUse += glyph.source.size().x * glyph.source.size().y;
    }
    // Sources run from 0 to 1, so their areas add up to pages: with 0.8 of a page in use the limit
    // is 2.6, and three pages are too many. A single page never is.
    return static_cast<float>(pages_.size()) > 1 + 2 * pagesInUse;
}

Typeface& GlyphAtlas::face(Font font) {
    const auto found = faces_.find(font);
    return found != faces_.end() ? found->second : faces_.try_emplace(font, assets_.fontFile(font)).first->second;
}

const GlyphAtlas::Glyph& GlyphAtlas::glyph(Font font, char32_t character, int pixelSize, float outline) {
    // Quarter pixels: an outline of 2.5 is 10 steps. The cap of 48 makes 192 at most, which fits
    // the key's 12 bits, as does a size up to largestSize.
    const auto steps = static_cast<std::uint64_t>(std::lround(std::min(outline, widestOutline) * outlineSteps));
    const std::uint64_t key =
        static_cast<std::uint64_t>(font) << 56 | steps << 44 | static_cast<std::uint64_t>(pixelSize) << 32 | character;
    if (const auto found = glyphs_.find(key); found != glyphs_.end()) {
        found->second.drawnLately = true;
        return found->second;
    }

    const Coverage shape = face(font).rasterise(character, pixelSize);
    // Kept without a page, so that a character without ink is not rasterised again.
    if (shape.ink.empty()) return glyphs_[key];
    const float radius = static_cast<float>(steps) / outlineSteps;
    return glyphs_[key] = steps > 0 ? pack(shape.outlined(radius, radius * dropShare)) : pack(shape);
}

GlyphAtlas::Glyph GlyphAtlas::pack(const Coverage& shape) {
    const int width = shape.width + 2 * padding, height = shape.height + 2 * padding;
    const auto texel = [this](Uint8 ink) {
        // Without premultiplied alpha the clear texels stay white, or filtering would darken the
        // edges.
        const Uint8 white = format_.premultiplied() ? ink : 255;
        return SDL_Color{white, white, white, ink};
    };
    std::vector<SDL_Color> texels(static_cast<std::size_t>(width * height), texel(0));
    for (int y = 0; y < shape.height; ++y) {
        for (int x = 0; x < shape.width; ++x) texels[(y + padding) * width + x + padding] = texel(shape.at(x, y));
    }
    Shelf& shelf = shelfFor(width, height);
    const SDL_Rect place{std::exchange(shelf.filled, shelf.filled + width), shelf.y, width, height};
    SDL_UpdateTexture(shelf.page, &place, texels.data(), width * static_cast<int>(sizeof(SDL_Color)));

    const auto point = [](int x, int y) { return Vec2{static_cast<float>(x), static_cast<float>(y)}; };
    const Vec2 drawn = point(width - 2, height - 2);
    // Rows count down in the texture but up in a source: a shape padded to 24 rows at row 0 has
    // its foot at 1024 - 23 = 1001 and its head at 1023.
    const Vec2 inPage = point(place.x + 1, pageSide - (place.y + height - 1));
    const Vec2 fromPen = point(shape.left - 1, -(shape.top + shape.height + 1));
    return {shelf.page, {inPage * (1.f / pageSide), (inPage + drawn) * (1.f / pageSide)}, {fromPen, fromPen + drawn}};
}

GlyphAtlas::Shelf& GlyphAtlas::shelfFor(int width, int height) {
    // Lets near heights share a shelf: 17 to 24 all ask for 24.
    height = (height + 7) / 8 * 8;
    for (Shelf& shelf : shelves_) {
        if (shelf.height == height && shelf.filled + width <= pageSide) return shelf;
    }
    // With no shelf yet, y starts at the page's end, which forces a first page.
    int y = shelves_.empty() ? pageSide : shelves_.back().y + shelves_.back().height;
    if (y + height > pageSide) {
        pages_.push_back(makeTexture(renderer_, pageSide, pageSide));
        y = 0;
    }
    return shelves_.emplace_back(Shelf{pages_.back().get(), y, height});
}

}  // namespace vellorin
