// What tells one machine from another. There is one machine scene, and a theme is its small description.
#pragma once

#include <string>
#include <string_view>

#include "platform/graphics.h"
#include "profile/localized.h"
#include "profile/machines.h"

namespace vellorin {

struct Theme {
    Slots slot;
    std::string_view id;  // of its folder of pictures and of its music
    Color accent;         // of its glows
    // For the paytable: the picture that stands for its extra function, and how that and its bonus game work.
    std::string_view extraPicture;
    Localized extraRule, bonusRule;

    Picture picture(std::string_view name) const;
    // The picture of one of symbol::all.
    Picture symbolPicture(std::string_view identifier) const;
    std::string music() const { return "music/" + std::string(id); }
};

const Theme& themeOf(Slots machine);
// The lobby tile of every machine, in their order.
std::array<Picture, machineCount> machinePosters();

}  // namespace vellorin
