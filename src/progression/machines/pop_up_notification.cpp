#include "progression/machines/pop_up_notification.h"

#include <array>

#include "profile/user_data.h"

namespace vellorin {
namespace {

constexpr Localized levelWord{.es = "NIVEL ", .pt = "NÍVEL ", .en = "LEVEL "};
constexpr Localized fruitsNews{.es = "¡Hay novedades en ", .pt = "Há novidades em ", .en = "There are news in "};
constexpr Localized otherNews{.es = fruitsNews.es, .pt = "¡Há novidades em ", .en = fruitsNews.en};
constexpr std::array<const char*, machineCount> names{"Fruits", "Egypt", "Pirates", "Paris", "The Ocean", "Bariloche"};

}  // namespace

void PopUpNotification::onEnable() {
    const std::size_t machine = machineIndex(profile().currentSlot);
    currentlEVEL->text = levelWord.str() + std::to_string(profile().GetMyLevel(profile().currentSlot));
    currentName->text = (machine == 0 ? fruitsNews : otherNews).str() + names[machine] + " Slot!";
}

}  // namespace vellorin
