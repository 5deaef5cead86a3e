/*
 * Measures characters with HarfBuzz and draws them with FreeType, both from the font file that the
 * constructor opens. `advance` and `kerning` share one cache of widths, filled by shaping a
 * character or a pair when it is first asked for. Drawing keeps nothing: `rasterise` copies a
 * glyph's ink into a Coverage, which `outlined` can turn into a larger one.
 */
#include "platform/desktop/typeface.h"

#include <freetype/freetype.h>
#include <hb.h>

#include <algorithm>
#include <cmath>

#include "platform/desktop/sdl.h"

namespace vellorin {

// Every pixel on the shape's edge stamps a round-ended stroke, which reaches further the more ink the pixel has.
Coverage Coverage::outlined(float radius, float drop) const {
    // The extra pixel leaves room for the soft rim: a radius of 1.5 gives a reach of 3 and a stamp
    // 7 wide, and a drop of 2 makes it 9 high.
    const int reach = static_cast<int>(std::ceil(radius)) + 1;
    const int stampWidth = 2 * reach + 1, stampHeight = stampWidth + static_cast<int>(std::ceil(drop));
    std::vector<int> stamp;
    for (int y = 0; y < stampHeight; ++y) {
        const float down = static_cast<float>(y - reach);
        for (int x = 0; x < stampWidth; ++x) {
            // Measured to a vertical line from 0 to `drop`, so rows beside that line count only
            // their sideways distance.
            const float distance = std::hypot(static_cast<float>(x - reach), down - std::clamp(down, 0.f, drop));
            // Negative strengths are kept, as they make the rim: with radius 1.5, a place 2 away
            // holds -127, which a full pixel lifts to 128, while a pixel of ink 100 leaves no mark
            // there.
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
                std::uint8_t* target = &grown.at(x, y + row);
                for (int column = 0; column < stampWidth; ++column) {
                    // The ink already there is the lower bound, so overlapping stamps keep the
                    // strongest value instead of adding up.
                    target[column] = static_cast<std::uint8_t>(std::clamp<int>(*strength++ + own, target[column], 255));
                }
            }
        }
    }
    return grown;
}

// FreeType draws the shapes. HarfBuzz measures, as these fonts keep their kerning where only shaping finds it.
struct Typeface::Handles {
    // Destroyed from last to first: the face has to go before the library, which frees any face
    // still open.
    sdl::Handle<FT_LibraryRec_, FT_Done_FreeType> library;
    sdl::Handle<FT_FaceRec, FT_Done_Face> face;
    sdl::Handle<hb_font_t, hb_font_destroy> shaper;
};

Typeface::Typeface(const std::filesystem::path& file) : handles_(std::make_unique<Handles>()) {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    const bool opened = FT_Init_FreeType(&library) == 0 && FT_New_Face(library, file.c_str(), 0, &face) == 0;
    // Handed over before the check, so that a throw still frees whatever was opened.
    handles_->library.reset(library);
    handles_->face.reset(face);
    if (!opened || FT_Load_Char(face, 'H', FT_LOAD_NO_SCALE) != 0) {
        throw std::runtime_error("the font " + file.string() + " cannot be read");
    }
    capHeight_ = static_cast<float>(face->glyph->metrics.horiBearingY) / face->units_per_EM;

    // Both may go when the constructor ends, as HarfBuzz counts references. No scale is set, so
    // advances come in the font's own units.
    const sdl::Handle<hb_blob_t, hb_blob_destroy> bytes(hb_blob_create_from_file(file.c_str()));
    const sdl::Handle<hb_face_t, hb_face_destroy> tables(hb_face_create(bytes.get(), 0));
    handles_->shaper.reset(hb_font_create(tables.get()));
}

Typeface::~Typeface() = default;

// The script's letters reach out to the next one, and would join words across its own narrow space.
float Typeface::advance(char32_t character) {
    constexpr float narrowestSpace = 0.28f;
    const float width = widthOf({&character, 1});
    return character == U' ' ? std::max(width, narrowestSpace) : width;
}

// The pair's width less both advances: 1.10 against 0.62 and 0.55 gives -0.07. With a space, the
// subtraction would take back the widening that `advance` adds.
float Typeface::kerning(char32_t first, char32_t second) {
    if (first == U' ' || second == U' ') return 0;
    const char32_t pair[]{first, second};
    return widthOf({pair, 2}) - advance(first) - advance(second);
}

// Of one character or two.
float Typeface::widthOf(std::u32string_view characters) {
    // A pair has its first character in the upper half; a single one leaves that half zero.
    std::uint64_t key = 0;
    for (const char32_t character : characters) key = key << 32 | character;
    const auto [entry, added] = widths_.try_emplace(key);
    if (!added) return entry->second;

    const sdl::Handle<hb_buffer_t, hb_buffer_destroy> run(hb_buffer_create());
    hb_buffer_set_content_type(run.get(), HB_BUFFER_CONTENT_TYPE_UNICODE);
    hb_buffer_set_direction(run.get(), HB_DIRECTION_LTR);
    hb_buffer_set_script(run.get(), HB_SCRIPT_LATIN);
    for (const char32_t character : characters) hb_buffer_add(run.get(), character, 0);
    const auto without = [](const char* tag) {
        return hb_feature_t{hb_tag_from_string(tag, 4), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};
    };
    // A ligature would make the pair one glyph, whose width says nothing of kerning.
    const hb_feature_t features[]{without("liga"), without("clig"), without("calt")};
    hb_shape(handles_->shaper.get(), run.get(), features, std::size(features));

    unsigned count = 0;
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(run.get(), &count);
    for (unsigned i = 0; i < count; ++i) {
        entry->second += static_cast<float>(positions[i].x_advance) / handles_->face->units_per_EM;
    }
    return entry->second;
}

Coverage Typeface::rasterise(char32_t character, int pixelSize) {
    FT_Face face = handles_->face.get();
    if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize)) != 0 ||
        FT_Load_Char(face, character, FT_LOAD_RENDER | FT_LOAD_NO_HINTING) != 0) {
        return {};
    }
    const FT_Bitmap& bitmap = face->glyph->bitmap;
    // `bitmap_top` counts upwards from the baseline, so a glyph that rises 12 pixels gets a top of
    // -12.
    Coverage shape{static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows), face->glyph->bitmap_left,
                   -face->glyph->bitmap_top};
    for (int y = 0; y < shape.height; ++y) {
        const unsigned char* row = bitmap.buffer + y * bitmap.pitch;
        shape.ink.insert(shape.ink.end(), row, row + shape.width);
    }
    return shape;
}

}  // namespace vellorin
