#include "platform/desktop/text_layout.h"

#include <algorithm>
#include <bit>
#include <limits>

#include "platform/desktop/typeface.h"

namespace vellorin {
namespace {

constexpr float lineSpacing = 1.12f;  // ems
constexpr float smallestSize = 4;

// Bytes that are not UTF-8, and characters beyond what the fonts hold, read as question marks.
std::u32string decode(std::string_view utf8) {
    std::u32string text;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i++]);
        const int length = std::countl_one(lead);
        char32_t character = lead & (0x7f >> length);
        int read = 1;
        for (; read < length && i < utf8.size() && (utf8[i] & 0xc0) == 0x80; ++read) {
            character = character << 6 | (utf8[i++] & 0x3f);
        }
        const bool valid = length == 0 || (length > 1 && length < 4 && read == length);
        if (valid && character < U' ' && character != U'\n') character = U' ';
        text += valid ? character : U'?';
    }
    return text;
}

float widthOf(std::u32string_view line, Typeface& face) {
    float width = 0;
    for (std::size_t i = 0; i < line.size(); ++i) {
        width += face.advance(line[i]) + (i > 0 ? face.kerning(line[i - 1], line[i]) : 0);
    }
    return width;
}

// The first place from `from` on where a line may break. A mark that is set off by a space stays with its word.
std::size_t nextBreak(std::u32string_view text, std::size_t from) {
    for (; from < text.size() && text[from] != U'\n'; ++from) {
        if (text[from] != U' ') continue;
        const std::u32string_view before = text.substr(0, from);
        const std::u32string_view after = text.substr(std::min(text.find_first_not_of(U' ', from), text.size()));
        const bool opens = before.ends_with(U'¡') || before.ends_with(U'¿');
        if (!opens && !after.starts_with(U'!') && !after.starts_with(U'?')) break;
    }
    return from;
}

// Breaks at every "\n", and at the last space that keeps a line within `room` ems.
std::vector<std::u32string_view> breakLines(std::u32string_view text, float room, Typeface& face) {
    std::vector<std::u32string_view> lines;
    for (std::size_t start = 0; start <= text.size();) {
        std::size_t end = nextBreak(text, start);
        while (end < text.size() && text[end] == U' ') {
            const std::size_t further = nextBreak(text, end + 1);
            if (widthOf(text.substr(start, further - start), face) > room) break;
            end = further;
        }
        std::u32string_view line = text.substr(start, end - start);
        while (line.ends_with(U' ')) line.remove_suffix(1);
        lines.push_back(line);
        start = end + 1;
    }
    return lines;
}

// Narrows the lines for as long as that adds none, so that no word is left alone on the last.
void balance(std::vector<std::u32string_view>& lines, std::u32string_view text, float room, Typeface& face) {
    for (room *= 0.95f; room > 1; room *= 0.95f) {
        auto narrower = breakLines(text, room, face);
        if (narrower.size() > lines.size()) return;
        lines = std::move(narrower);
    }
}

}  // namespace

TextLayout layOut(std::string_view utf8, const TextStyle& style, Vec2 box, Typeface& face) {
    constexpr float unlimited = std::numeric_limits<float>::infinity();
    const std::u32string text = decode(utf8);
    const Vec2 room{box.x > 0 ? std::max(box.x - 2 * style.outline, 1.f) : unlimited, box.y > 0 ? box.y : unlimited};

    // Wrapped text shrinks by steps, as each size may break differently.
    float size = style.size;
    std::vector<std::u32string_view> lines;
    for (;; size *= 0.96f) {
        lines = breakLines(text, style.wrap ? room.x / size : unlimited, face);
        float widest = 0.001f;
        for (const auto line : lines) widest = std::max(widest, widthOf(line, face));
        const float tall = static_cast<float>(lines.size() - 1) * lineSpacing + 1;
        const float fitting = std::min(room.x / widest, room.y / tall);
        if (style.wrap && fitting < size * 0.96f && size > smallestSize) continue;
        size = std::min(size, fitting);
        break;
    }

    if (style.wrap && lines.size() > 1 && box.x > 0) balance(lines, text, room.x / size, face);

    TextLayout layout{size};
    float baseline = (static_cast<float>(lines.size() - 1) * lineSpacing - face.capHeight()) * size / 2;
    for (const auto line : lines) {
        const float width = widthOf(line, face) * size;
        const float edge = box.x / 2 - style.outline;
        float x = style.align == Align::left ? -edge : style.align == Align::right ? edge - width : -width / 2;
        for (std::size_t i = 0; i < line.size(); ++i) {
            if (i > 0) x += face.kerning(line[i - 1], line[i]) * size;
            if (line[i] != U' ') layout.letters.push_back({line[i], {x, baseline}});
            x += face.advance(line[i]) * size;
        }
        baseline -= lineSpacing * size;
    }
    return layout;
}

}  // namespace vellorin
