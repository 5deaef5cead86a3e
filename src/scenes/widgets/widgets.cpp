/*
 * Builds screen parts by adding child objects and hanging behaviours on them. Nearly everything
 * rests on group(), which applies a Place; image() and label() add something to see, and the
 * buttons, pop-ups and bars are put together from those. Sizes are settled while building, mostly
 * through orSize(), and inner parts are measured from the finished outer object. Rows are the
 * exception, as they are laid out only on waking.
 */
#include "scenes/widgets/widgets.h"

#include <algorithm>
#include <utility>

#include "platform/animator.h"
#include "profile/lenguage_edit_module.h"
#include "scenes/widgets/effects.h"

namespace vellorin {
namespace {

constexpr Vec2 buttonSize{230, 72};
constexpr float buttonLip = 5;  // a plate's face lies this far above its middle

// Only a size that equals the zero vector counts as left out; the position and scale are kept
// either way.
Place orSize(Place place, Vec2 natural) {
    if (place.size == Vec2{}) place.size = natural;
    return place;
}

// Places the children once, in awake(). Children added or resized after that are not laid out
// again, and hidden ones take up room like the rest.
class RowLayout : public Behaviour {
public:
    explicit RowLayout(float gap) : gap_(gap) {}

    void awake() override {
        const auto width = [](const Object& item) { return item.size.x * item.scale.x; };
        // Starting at minus one gap leaves gaps only between items. Widths 100 and 60 with gap 16
        // give -16 + 116 + 76 = 176, so `left` starts at -88 and the centres fall at -38 and 58.
        // Without children nothing is moved.
        float total = -gap_;
        for (const auto& item : object().children()) total += width(*item) + gap_;
        float left = -total / 2;
        for (const auto& item : object().children()) {
            item->position.x = left + width(*item) / 2;
            left += width(*item) + gap_;
        }
    }

private:
    float gap_;
};

}  // namespace

Object& group(Object& parent, std::string name, Place place) {
    Object& added = parent.addChild(std::move(name));
    added.position = place.at;
    added.size = place.size;
    added.scale = Vec3::all(place.scale);
    return added;
}

Object& hiddenGroup(Object& parent, std::string name, Place place) {
    Object& added = group(parent, std::move(name), place);
    added.hide();
    return added;
}

Object& row(Object& parent, RowPlace place) {
    Object& added = group(parent, "Row", {.at = place.at});
    // The layout is added while the row is still empty, so the caller must add the children before
    // it wakes.
    added.add<RowLayout>(place.gap);
    return added;
}

Image& image(Object& parent, Picture picture, Place place) {
    return group(parent, "Image", orSize(place, picture.size())).add<Image>(picture);
}

Label& label(Object& parent, std::string initial, const TextLook& look, Place place) {
    // The natural box is 600 wide and one and a half letter sizes high: 36 for a look of size 24.
    auto& added = group(parent, "Label", orSize(place, {600, look.style.size * 1.5f})).add<Label>();
    added.text = std::move(initial);
    added.style = look.style;
    added.color = look.color;
    return added;
}

// The Spanish and Portuguese labels are hidden children of the English one and share its box and
// look. The caller gets the English object, so moving it moves all three.
Object& caption(Object& parent, const Localized& words, const TextLook& look, Place place) {
    Object& english = label(parent, std::string(words.en), look, place).object();
    const auto variant = [&](std::string_view text) -> Object& {
        Object& added = label(english, std::string(text), look, {.size = english.size}).object();
        added.hide();
        return added;
    };
    auto& chooser = english.add<LenguageEditModule>();
    chooser.spanishText = variant(words.es);
    chooser.portugesText = variant(words.pt);
    return english;
}

Label& amount(Object& parent, Picture icon, std::string initial, Place place, const TextLook& look) {
    Object& both = group(parent, "Amount", orSize(place, {160, 44}));
    // The icon is a square as high as the whole. At 160 by 44 it spans x from -80 to -36, and the
    // label, 112 wide around 24, spans -32 to 80, which leaves a gap of 4.
    const auto [width, side] = both.size;
    image(both, icon, {.at = {(side - width) / 2, 0}, .size = {side, side}});
    return label(both, std::move(initial), look, {.at = {side / 2 + 2, 0}, .size = {width - side - 4, side}});
}

std::string numbered(std::string_view handler, int number) {
    return std::string(handler) + "(" + std::to_string(number) + ")";
}

Button& pictureButton(Object& parent, std::string name, Picture picture, Place place) {
    Object& face = image(parent, picture, place).object();
    // image() calls its object "Image", so the button's own name has to be put on afterwards.
    face.name = std::move(name);
    return face.add<Button>();
}

Button& blankButton(Object& parent, std::string name, const ButtonLook& look, Place place) {
    return pictureButton(parent, std::move(name), look.plate, orSize(place, buttonSize));
}

Button& button(Object& parent, std::string name, const ButtonLook& look, const Localized& words, Place place) {
    Button& added = blankButton(parent, std::move(name), look, place);
    // A plate of 230 by 72 leaves 198 by 52 for the words. Raised by buttonLip, they keep 5 free
    // above and 15 below.
    const Vec2 face = added.object().size - Vec2{32, 20};
    caption(added.object(), words, text::button, {.at = {0, buttonLip}, .size = face});
    return added;
}

Button& roundButton(Object& parent, std::string name, const ButtonLook& look, Picture icon, Place place) {
    Button& added = pictureButton(parent, std::move(name), look.round, orSize(place, {72, 72}));
    image(added.object(), icon, {.at = {0, 1}, .size = added.object().size * 0.6f});
    return added;
}

// No natural size is filled in here, so the caller has to give one.
Button& touchArea(Object& parent, std::string name, Place place) {
    auto& added = group(parent, std::move(name), place).add<Button>();
    added.pressDepth = 0;
    return added;
}

Object& blocker(Object& parent, std::string name) {
    Object& added = group(parent, std::move(name), {.size = widestView});
    added.add<Touchable>();
    return added;
}

Object& shade(Object& parent, std::string name, float darkness) {
    Object& added = blocker(parent, std::move(name));
    added.add<Image>().color = rgb(0x0b051c, darkness);
    return added;
}

// `place` applies to the panel alone; the shade behind it keeps the full blocker size. As the
// panel is a child of the shade, showing or hiding `root` governs both.
Popup popup(Object& parent, std::string name, Place place) {
    Object& root = shade(parent, std::move(name));
    root.hide();
    Object& body = image(root, "ui/panel", place).object();
    springUp(body);
    return {root, body};
}

Popup popup(Object& parent, std::string name, const Localized& title, Place place) {
    const Popup panel = popup(parent, std::move(name), place);
    // Measured from `place`, not from the finished panel, so here the size must be given. A panel
    // 700 wide gets a ribbon of 550, one of 900 gets the limit of 620.
    const float width = std::min(place.size.x - 150, 620.f);
    ribbon(panel.body, title, {.at = {0, place.size.y / 2 - 14}, .size = {width, 88}});
    return panel;
}

Button& closeButton(const Popup& panel, std::string name) {
    const Vec2 corner = panel.body.rect().max - Vec2{22, 22};
    // The tap hides `root` rather than `body`, so that the shade goes too and stops taking
    // touches.
    return crossButton(panel.body, std::move(name), corner).onTap(panel.root, &Object::hide);
}

Button& crossButton(Object& parent, std::string name, Vec2 at) {
    return roundButton(parent, std::move(name), style::cancel, "icons/close", {.at = at}).alsoOnBack();
}

Object& ribbon(Object& parent, const Localized& title, Place place) {
    Object& banner = image(parent, "ui/ribbon", orSize(place, {520, 88})).object();
    caption(banner, title, text::title, {.at = {0, 7}, .size = {banner.size.x - 130, 56}});
    return banner;
}

Image& progressBar(Object& parent, Picture fill, Place place) {
    Object& track = image(parent, "ui/bar_track", place).object();
    // Leaves a rim of 4 on each side. The caller gets the fill, not the track, so moving the
    // returned object leaves the track behind.
    return image(track, fill, {.size = track.size - Vec2{8, 8}});
}

ScrollList& scrollList(Object& parent, std::string name, Place place, float contentLength, bool horizontal) {
    Object& window = group(parent, std::move(name), place);
    window.clips = true;
    auto& list = window.add<ScrollList>();
    list.horizontal = horizontal;
    // Square, so that the same call gives the right length whether the list runs down or across.
    list.content = group(window, "Content", {.size = {contentLength, contentLength}});
    // Comes last, once the direction and the content are set for it to work on.
    list.scrollTo(0);
    return list;
}

Object& hand(Object& parent, std::string name, Vec2 at, float turn) {
    Object& tip = hiddenGroup(parent, std::move(name), {.at = at});
    // Turns the whole group about its origin, so the finger tip stays at `at` whatever the angle.
    tip.rotation.z = turn;
    Image& ripple = image(tip, "fx/ring", {.size = {90, 90}});
    Object& glove = image(tip, "ui/hand").object();
    // Puts the glove's origin on the finger tip, near the upper left of the picture, so position
    // zero means touching.
    glove.pivot = {0.15f, 0.93f};
    // The glove comes in from (9, -16), touches at 0.4 s and is back at 1 s, where its first and
    // last keys agree, so a repeat doesn't jump. The ring lights up around the touch, between 0.38
    // and 0.42 s, then spreads and fades until 0.9 s.
    tip.add<Animator>(1s, true)
        .track(glove.position.x, {{0s, 9}, {0.4s, 0}, {1s, 9}})
        .track(glove.position.y, {{0s, -16}, {0.4s, 0}, {1s, -16}})
        .trackScale(ripple.object(), {{0.4s, 0.2f}, {0.9s, 1, Ease::OutQuad}})
        .track(ripple.color.a, {{0.38s, 0}, {0.42s, 1}, {0.9s, 0}});
    return tip;
}

}  // namespace vellorin
