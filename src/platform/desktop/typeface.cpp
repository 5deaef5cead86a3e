#include "platform/desktop/typeface.h"

#include <algorithm>
#include <cmath>

namespace vellorin {
namespace {

// Measures come in whole pixels, so they are taken at a size at which that is exact enough.
constexpr int measuringSize = 1000;

struct Metrics {
    int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;

    Metrics(TTF_Font* font, char32_t character) {
        TTF_GlyphMetrics32(font, character, &minX, &maxX, &minY, &maxY, &advance);
    }
};

TTF_Font* openFont(const std::filesystem::path& file) {
    TTF_Font* font = sdl::need(TTF_OpenFont(file.c_str(), measuringSize), "a font cannot be read");
    TTF_SetFontHinting(font, TTF_HINTING_NONE);
    return font;
}

}  // namespace

// Every pixel on the shape's edge stamps a round-ended stroke, which reaches further the more ink the pixel has.
Coverage Coverage::outlined(float radius, float drop) const {
    const int reach = static_cast<int>(std::ceil(radius)) + 1;
    const int stampWidth = 2 * reach + 1, stampHeight = stampWidth + static_cast<int>(std::ceil(drop));
    std::vector<int> stamp;
    for (int y = 0; y < stampHeight; ++y) {
        const float down = static_cast<float>(y - reach);
        for (int x = 0; x < stampWidth; ++x) {
            const float distance = std::hypot(static_cast<float>(x - reach), down - std::clamp(down, 0.f, drop));
            stamp.push_back(static_cast<int>((radius - distance) * 255));
        }
    }

    Coverage grown{width + stampWidth - 1, height + stampHeight - 1, left - reach, top - reach};
    grown.ink.resize(static_cast<std::size_t>(grown.width * grown.height));
    const auto solid = [this](int x, int y) { return x >= 0 && y >= 0 && x < width && y < height && at(x, y) == 255; };
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const int own = at(x, y);
            if (own == 0) continue;
            if (solid(x - 1, y) && solid(x + 1, y) && solid(x, y - 1) && solid(x, y + 1)) {
                grown.at(x + reach, y + reach) = 255;
                continue;
            }
            const int* strength = stamp.data();
            for (int row = 0; row < stampHeight; ++row) {
                Uint8* target = &grown.at(x, y + row);
                for (int column = 0; column < stampWidth; ++column) {
                    target[column] = static_cast<Uint8>(std::clamp<int>(*strength++ + own, target[column], 255));
                }
            }
        }
    }
    return grown;
}

Typeface::Typeface(const std::filesystem::path& file) : measuring_(openFont(file)), drawing_(openFont(file)) {
    capHeight_ = static_cast<float>(Metrics(measuring_.get(), U'H').maxY) / measuringSize;
}

float Typeface::advance(char32_t character) {
    return shapedWidth({&character, 1}) - shapedWidth({});
}

// These fonts keep their kerning where only shaping finds it, so it is read off the shaped pair.
float Typeface::kerning(char32_t first, char32_t second) {
    const char32_t pair[]{first, second};
    return shapedWidth({pair, 2}) - shapedWidth({}) - advance(first) - advance(second);
}

// Of up to two characters, set between bars so that overhanging ink does not count.
float Typeface::shapedWidth(std::u32string_view characters) {
    std::uint64_t key = 0;
    for (const char32_t character : characters) key = key << 32 | character;
    const auto [entry, added] = widths_.try_emplace(key);
    if (added) {
        constexpr Uint16 noLigature = 0x200c;
        std::vector<Uint16> text{'|'};
        for (const char32_t character : characters)
            text.insert(text.end(), {static_cast<Uint16>(character), noLigature});
        text.insert(text.end(), {'|', 0});
        int width = 0;
        TTF_SizeUNICODE(measuring_.get(), text.data(), &width, nullptr);
        entry->second = static_cast<float>(width) / measuringSize;
    }
    return entry->second;
}

Coverage Typeface::rasterise(char32_t character, int pixelSize) {
    TTF_Font* font = drawing_.get();
    if (std::exchange(drawingSize_, pixelSize) != pixelSize) TTF_SetFontSize(font, pixelSize);
    const Metrics metrics(font, character);
    const sdl::Surface line(TTF_RenderGlyph32_Shaded(font, character, {255, 255, 255, 255}, {0, 0, 0, 255}));
    if (!line) return {};

    // The surface is a whole line of type, with room for any overhang; only the inked part is kept.
    const auto inkAt = [&](int x, int y) { return static_cast<const Uint8*>(line->pixels)[y * line->pitch + x]; };
    SDL_Point low{line->w, line->h}, high{-1, -1};
    for (int y = 0; y < line->h; ++y) {
        for (int x = 0; x < line->w; ++x) {
            if (inkAt(x, y) == 0) continue;
            low = {std::min(low.x, x), std::min(low.y, y)};
            high = {std::max(high.x, x), y};
        }
    }
    if (high.x < 0) return {};
    const SDL_Point pen{std::max(0, -metrics.minX), std::max(TTF_FontAscent(font), metrics.maxY)};
    Coverage shape{high.x - low.x + 1, high.y - low.y + 1, low.x - pen.x, low.y - pen.y};
    for (int y = low.y; y <= high.y; ++y) {
        for (int x = low.x; x <= high.x; ++x) shape.ink.push_back(inkAt(x, y));
    }
    return shape;
}

}  // namespace vellorin
