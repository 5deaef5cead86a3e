/*
 * Fills the two labels from the profile's current slot each time the notice is enabled; a change
 * of slot while it is open is not followed.
 */
#include "progression/machines/pop_up_notification.h"

#include "profile/user_data.h"

namespace vellorin {
namespace {

constexpr Localized levelWord{.es = "NIVEL ", .pt = "NÍVEL ", .en = "LEVEL "};
constexpr Localized fruitsNews{.es = "¡Hay novedades en ", .pt = "Há novidades em ", .en = "There are news in "};
// Differs from fruitsNews only in Portuguese, by the leading mark.
constexpr Localized otherNews{.es = fruitsNews.es, .pt = "¡Há novidades em ", .en = fruitsNews.en};

}  // namespace

void PopUpNotification::onEnable() {
    const MachineRow& machine = rowOf(profile().currentSlot);
    currentlEVEL->text = levelWord.str() + std::to_string(profile().GetMyLevel(profile().currentSlot));
    currentName->text =
        (machine.slot == Slots::FruitSlot ? fruitsNews : otherNews).str() + std::string(machine.noticeName) + " Slot!";
}

}  // namespace vellorin
