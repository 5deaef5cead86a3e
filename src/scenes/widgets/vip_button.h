// The golden control that only holders of the VIP passport may use.
#pragma once

#include "progression/vip/button_vip_passport.h"
#include "scenes/widgets/widgets.h"

namespace vellorin {

struct VipButton {
    Button& control;
    ButtonVIPPassport& feedback;
    Object& face;  // the room beside the VIP emblem, for the caption or a price; hidden during a refusal
};

// With an empty face.
VipButton vipButton(Object& parent, std::string name, Zone zone, Place place = {});
VipButton vipButton(Object& parent, std::string name, Zone zone, const Localized& words, Place place = {});

}  // namespace vellorin
