// What tells one machine from another in the scenes: a row for each machine, beside its row in profile/machines.h.
// There is one machine scene, and a theme is its small description.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/graphics.h"
#include "profile/localized.h"
#include "profile/machines.h"
#include "slot/bonus/bonus_rules.h"

namespace vellorin {

class ExtraFunction;
struct MachineScene;

struct Theme {
    Slots slot;
    std::string_view id;  // of its folder of pictures and of its music
    Color accent;         // of its glows
    int price;            // in coins, to unlock it
    PocketsGames bonus;
    // Adds the extra function to the scene, with the scenery through which it works (scenery.h).
    ExtraFunction& (*extraFunction)(MachineScene& scene);
    // For the paytable: the picture that stands for its extra function, and how that and its bonus game work.
    std::string_view extraPicture;
    Localized extraRule, bonusRule;

    // A picture of its folder, and its name.
    Picture picture(std::string_view name) const { return pictureName(name); }
    std::string pictureName(std::string_view name) const;
    // The picture of one of symbol::all.
    Picture symbolPicture(std::string_view identifier) const { return symbolName(identifier); }
    std::string symbolName(std::string_view identifier) const;
    // The names of every picture of its folder that the scenes draw: the symbols, the cabinet, both backdrops, the
    // lobby's tile and the scenery of its extra function. The pieces of a kind of bonus game lie in the folder of the
    // theme that first played it.
    std::vector<std::string> pictureNames() const;
    std::string music() const { return "music/" + std::string(id); }
    // It names its folder, the picture of its extra function and a kind of bonus game that has its rules.
    constexpr bool wellFormed() const { return !id.empty() && !extraPicture.empty() && isBonusKind(bonus); }
};

const Theme& themeOf(Slots machine);
// The lobby tile of every machine, in their order.
std::array<Picture, machineCount> machinePosters();

}  // namespace vellorin
