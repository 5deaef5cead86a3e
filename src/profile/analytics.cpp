/*
 * Builds event names and values from the profile as it stands at the call, and passes them all
 * through `send`, the single point of contact with the host's service.
 */
#include "profile/analytics.h"

#include "profile/user_data.h"

namespace vellorin {

namespace {

const char* vipWord() {
    return profile().VIPPasaporte() ? "true" : "false";
}

}  // namespace

void Analytics::SlotPlaying() const {
    // Outside a machine the value is "None".
    send("SlotPlaying", "Slot", nameOf(profile().currentSlot));
}

void Analytics::CharacterUsing() const {
    const auto card = profile().MainCurrentCharacter();
    // Without a main character the event still goes out, with an empty value.
    send("CharacterPlaying", "Character", card ? card->m_nameCard : "");
}

void Analytics::ChestPlaying() const {
    send("Chest" + std::to_string(profile().CantidadDeCofresCobrados()));
}

void Analytics::AddedLine(int theLine) const {
    send("AddLineIN_" + std::string(nameOf(profile().currentSlot)) + "_number_" + std::to_string(theLine));
}

void Analytics::ShowAdLineas() const {
    logLine(vipWord());
    sendWithVip("ShowAdLines");
}

void Analytics::ShowAdDailyGolas() const {
    logLine(vipWord());
    sendWithVip("ShowAdDailyGolas");
}

void Analytics::send(std::string name, std::string_view parameter, std::string_view value) {
    engine().host().analytics.record({std::move(name), std::string(parameter), std::string(value)});
}

void Analytics::sendWithChests(std::string name) {
    send(std::move(name), "InChest", "C" + std::to_string(profile().CantidadDeCofresCobrados()));
}

void Analytics::sendWithVip(const std::string& name) {
    // The word joins the name itself: "ShowAdLines" becomes "ShowAdLinestrue" or
    // "ShowAdLinesfalse".
    send(name + vipWord());
}

}  // namespace vellorin
