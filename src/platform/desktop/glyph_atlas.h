// Characters and their outlines, rasterised once for each size and packed into a few textures, so that a whole label
// is one batch. When the textures fill up, or hold mostly what is no longer drawn, the atlas starts again.
#pragma once

#include <unordered_map>

#include "platform/desktop/textures.h"
#include "platform/desktop/typeface.h"

namespace vellorin {

class GlyphAtlas {
public:
    static constexpr int largestSize = 256;

    struct Glyph {
        SDL_Texture* page = nullptr;  // none: there is no ink
        Rect source;                  // in the page, y up
        Rect box;                     // in pixels from the pen, y up
        bool drawnLately = true;
    };

    GlyphAtlas(SDL_Renderer* renderer, const AssetFolder& assets, AlphaFormat format)
        : renderer_(renderer), assets_(assets), format_(format) {}

    void beginFrame();
    Typeface& face(Font font);
    // With an `outline` above 0, in pixels, it is the outline alone.
    const Glyph& glyph(Font font, char32_t character, int pixelSize, float outline);

private:
    struct Shelf {
        SDL_Texture* page;
        int y, height;
        int filled = 0;
    };

    bool hasPagesToSpare();
    Glyph pack(const Coverage& shape);
    Shelf& shelfFor(int width, int height);

    SDL_Renderer* renderer_;
    const AssetFolder& assets_;
    AlphaFormat format_;
    std::map<Font, Typeface> faces_;
    std::unordered_map<std::uint64_t, Glyph> glyphs_;
    std::vector<sdl::Texture> pages_;
    std::vector<Shelf> shelves_;
    std::int64_t framesSinceEmptied_ = 0;
};

}  // namespace vellorin
