/*
 * Checks one frame of the running game for texts and buttons that break its size rules. faultsOf
 * lets the game draw itself on a canvas that paints nothing and measures each text, then walks the
 * tree of objects for buttons. Both write to one list, texts first. The typefaces stay loaded
 * between calls.
 */
#include "gallery/inspector.h"

#include <algorithm>
#include <cmath>

#include "platform/desktop/text_layout.h"

namespace vellorin {
namespace {

constexpr long smallestType = 18, smallestControl = 64;

// A canvas that sets each text as the real one would, and notes what is wrong with it.
class Proofreader : public Canvas {
public:
    Proofreader(const Rect& view, std::map<Font, Typeface>& faces, std::vector<std::string>& faults)
        : view_(view), faces_(faces), faults_(faults) {}

    void drawQuads(const Brush&, std::span<const Quad>) override {}
    void setClip(std::optional<Rect> world) override { inList_ = world.has_value(); }

    void drawText(std::string_view text, const TextStyle& style, const Rect& box, const Transform& toWorld,
                  Color color) override {
        const float scale = length(toWorld.up);
        // Text that has nearly faded out or shrunk to nothing is not judged.
        if (color.a < 0.3f || scale <= 0) return;
        Typeface& face = faces_.at(style.font);
        const TextLayout layout = layOut(text, style, box.size(), face);
        const std::string quoted = '"' + std::string(text) + '"';
        // Rounded before it is compared: a size of 20 under a scale of 0.85 is reported as 17 px,
        // while 17.5 counts as 18.
        if (const long size = std::lround(layout.size * scale); size < smallestType) {
            faults_.push_back(quoted + " is " + std::to_string(size) + " px");
        }
        // Tests two opposite corners, the foot of the letter and the point one advance along and a
        // capital's height up, so what hangs below the baseline does not count.
        const auto seen = [&](const TextLayout::Letter& letter) {
            const Vec2 foot = box.centre() + letter.pen;
            const Vec2 extent = Vec2{face.advance(letter.character), face.capHeight()} * layout.size;
            return view_.contains(toWorld(foot)) && view_.contains(toWorld(foot + extent));
        };
        // Some letters in view and others not means a cut. A text that is wholly outside the
        // window is no fault.
        if (!inList_ && std::ranges::any_of(layout.letters, seen) && !std::ranges::all_of(layout.letters, seen)) {
            faults_.push_back(quoted + " is cut by the window");
        }
    }

private:
    Rect view_;
    std::map<Font, Typeface>& faces_;
    std::vector<std::string>& faults_;
    bool inList_ = false;  // which cuts its rows on purpose
};

void measureControls(const Object& object, std::vector<std::string>& faults) {
    if (!object.activeInHierarchy()) return;
    const auto* button = dynamic_cast<const Button*>(object.touchable());
    if (button && engine().input().reach(*button)) {
        const Vec2 size = object.worldTransform().bounds(object.rect()).size();
        // The shorter side decides: a button of 200 by 50 is reported as 50 px.
        if (const long side = std::lround(std::min(size.x, size.y)); side < smallestControl) {
            faults.push_back("the control " + object.name + " is " + std::to_string(side) + " px");
        }
    }
    for (const auto& child : object.children()) measureControls(*child, faults);
}

}  // namespace

std::vector<std::string> Inspector::faultsOf(Driver& game) {
    // All three must be there before the drawing starts, as drawText looks them up with at(),
    // which throws for a missing one. A face that is already loaded is kept.
    for (const Font font : {Font::body, Font::heavy, Font::script}) faces_.try_emplace(font, assets_.fontFile(font));
    std::vector<std::string> faults;
    Proofreader reader(game.viewport().visible(), faces_, faults);
    game.engine().draw(reader);
    measureControls(game.engine().world(), faults);
    return faults;
}

}  // namespace vellorin
