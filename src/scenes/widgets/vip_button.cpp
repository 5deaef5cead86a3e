/*
 * Builds a gold plate with two faces in the same room: an empty one for the caller to fill, and a
 * refusal made of a second plate at zero alpha and a hidden caption. These parts and a hidden hand
 * are wired into the behaviour on the plate, together with the zone. The overload with words
 * builds on the first and fills the face.
 */
#include "scenes/widgets/vip_button.h"

#include <utility>

namespace vellorin {
namespace {

constexpr Localized vipOnly{.es = "Solo VIP", .pt = "Só VIP", .en = "VIP only"};

}  // namespace

VipButton vipButton(Object& parent, std::string name, Zone zone, Place place) {
    // Has to come before blankButton(), which would otherwise fill in its own 230 by 72.
    if (place.size == Vec2{}) place.size = {280, 76};
    Button& control = blankButton(parent, std::move(name), style::premium, place);
    Object& plate = control.object();
    const auto [width, height] = plate.size;

    Object& refusal = image(plate, style::cancel.plate, {.size = plate.size}).object();
    refusal.alpha = 0;
    image(plate, "menu/vip", {.at = {height * 0.45f - width / 2, 5}, .size = {height, height}}).object().rotation.z = 8;

    // At 280 by 76 the room is 184 wide around x = 30, so it runs from -62 to 122. The emblem,
    // before its tilt, ends near -68.
    const Place room{.at = {height / 2 - 8, 5}, .size = {width - height - 20, height - 20}};
    Object& face = group(plate, "Face", room);
    Object& refusalCaption = caption(plate, vipOnly, text::button, room);
    refusalCaption.hide();

    auto& feedback = plate.add<ButtonVIPPassport>();
    feedback.myZone = zone;
    feedback.m_canvasGroupImageEffect = refusal;
    feedback.textButton = {face, refusalCaption};
    feedback.handTuto = hand(plate, "VIP hand", {width / 2 - 26, -8}, 20);
    return {control, feedback, face};
}

VipButton vipButton(Object& parent, std::string name, Zone zone, const Localized& words, Place place) {
    const VipButton added = vipButton(parent, std::move(name), zone, place);
    caption(added.face, words, text::button, {.size = added.face.size});
    return added;
}

}  // namespace vellorin
