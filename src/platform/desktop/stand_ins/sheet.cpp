#include "platform/desktop/stand_ins/sheet.h"

#include <utility>

#include "platform/engine.h"

namespace vellorin::sheet {
namespace {

Object& place(Object& parent, std::string name, Box box) {
    Object& added = parent.addChild(std::move(name));
    added.position = box.at;
    added.size = box.size;
    return added;
}

}  // namespace

std::string Wording::str() const {
    const SystemLanguage language = device().language();
    // Any language but Spanish and Portuguese falls back to English.
    return std::string(language == SystemLanguage::spanish ? es : language == SystemLanguage::portuguese ? pt : en);
}

void cover(Object& root, float darkness) {
    root.size = widestView;
    root.add<Touchable>();
    root.add<Image>().color = rgb(0x05030c, darkness);
}

Image& picture(Object& parent, Picture shown, Box box) {
    return place(parent, "Image", box).add<Image>(shown);
}

Object& plate(Object& parent, Color color, Box box) {
    Image& added = picture(parent, "ui/flash", box);
    added.color = color;
    return added.object();
}

Label& write(Object& parent, std::string text, Type type, Box box) {
    auto& added = place(parent, "Label", box).add<Label>();
    added.text = std::move(text);
    // With wrapping on, text too large for its box breaks into lines and shrinks.
    added.style = {.font = type.font, .size = type.size, .align = type.align, .wrap = true, .outline = 0};
    added.color = type.color;
    return added;
}

Button& key(Object& parent, std::string name, const Wording& words, Color color, Color lettering, Box box) {
    Object& face = plate(parent, color, box);
    face.name = std::move(name);
    // The lettering keeps 12 free at each side and 8 above and below: a key of 300 by 72 leaves it
    // 276 by 56.
    write(face, words.str(), {26, lettering, Font::heavy, Align::centre}, {.size = box.size - Vec2{24, 16}});
    return face.add<Button>();
}

}  // namespace vellorin::sheet
