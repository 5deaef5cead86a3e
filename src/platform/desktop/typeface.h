// One font: the measures of its characters, in ems, and their shapes at any size. Characters are set one by one, with
// kerning but without ligatures or contextual forms, so that each has one shape that an atlas can keep.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <unordered_map>
#include <vector>

namespace vellorin {

// How much ink covers each pixel, by rows from the top.
struct Coverage {
    int width = 0, height = 0;
    int left = 0, top = 0;  // its upper left corner from the pen on the baseline, y down
    std::vector<std::uint8_t> ink;

    std::uint8_t& at(int x, int y) { return ink[static_cast<std::size_t>(y * width + x)]; }
    std::uint8_t at(int x, int y) const { return ink[static_cast<std::size_t>(y * width + x)]; }
    // The shape grown by `radius` all round, and by a further `drop` downwards.
    Coverage outlined(float radius, float drop) const;
};

class Typeface {
public:
    explicit Typeface(const std::filesystem::path& file);
    ~Typeface();

    float capHeight() const { return capHeight_; }
    float advance(char32_t character);
    float kerning(char32_t first, char32_t second);
    Coverage rasterise(char32_t character, int pixelSize);

private:
    float widthOf(std::u32string_view characters);

    struct Handles;
    std::unique_ptr<Handles> handles_;
    float capHeight_ = 0;
    std::unordered_map<std::uint64_t, float> widths_;
};

}  // namespace vellorin
