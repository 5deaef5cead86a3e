// One font: the measures of its characters, in ems, and their shapes at any size.
#pragma once

#include <SDL_ttf.h>

#include <filesystem>
#include <unordered_map>
#include <vector>

#include "platform/desktop/sdl.h"

namespace vellorin {

// How much ink covers each pixel, by rows from the top.
struct Coverage {
    int width = 0, height = 0;
    int left = 0, top = 0;  // its upper left corner from the pen on the baseline, y down
    std::vector<Uint8> ink;

    Uint8& at(int x, int y) { return ink[static_cast<std::size_t>(y * width + x)]; }
    Uint8 at(int x, int y) const { return ink[static_cast<std::size_t>(y * width + x)]; }
    // The shape grown by `radius` all round, and by a further `drop` downwards.
    Coverage outlined(float radius, float drop) const;
};

class Typeface {
public:
    explicit Typeface(const std::filesystem::path& file);

    float capHeight() const { return capHeight_; }
    float advance(char32_t character);
    float kerning(char32_t first, char32_t second);
    Coverage rasterise(char32_t character, int pixelSize);

private:
    struct Library {
        Library() { TTF_Init(); }
        Library(const Library&) = delete;
        ~Library() { TTF_Quit(); }
    };
    using FontHandle = sdl::Handle<TTF_Font, TTF_CloseFont>;

    float shapedWidth(std::u32string_view characters);

    Library library_;
    FontHandle measuring_, drawing_;
    int drawingSize_ = 0;
    float capHeight_ = 0;
    std::unordered_map<std::uint64_t, float> widths_;
};

}  // namespace vellorin
