// The identities of the six machines and of the seven scenes. A machine and its scene have the same number.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace vellorin {

inline constexpr int machineCount = 6;

enum class Slots { None, FruitSlot, EgiptianSlot, ThePirateSlot, ParisFranceSlot, TheOcean, SugarBariloche };

enum class TheScene {
    SceneTheLobby,
    SceneFruitSlot01,
    SceneEgypt02,
    ScenePirata03,
    SceneParis04,
    SceneTheOcean05,
    SceneSugar06,
};

constexpr bool isMachine(Slots slot) {
    return slot >= Slots::FruitSlot && slot <= Slots::SugarBariloche;
}

// A machine's place in a table of six; what is no machine takes that of Fruits.
constexpr std::size_t machineIndex(Slots slot) {
    return isMachine(slot) ? static_cast<std::size_t>(slot) - 1 : 0;
}

constexpr TheScene sceneOf(Slots slot) {
    return static_cast<TheScene>(slot);
}

// `None` for the lobby.
constexpr Slots machineOf(TheScene scene) {
    return static_cast<Slots>(scene);
}

// The member's name, as analytics events carry it.
constexpr std::string_view nameOf(Slots slot) {
    constexpr std::array<std::string_view, machineCount> names{"FruitSlot",       "EgiptianSlot", "ThePirateSlot",
                                                               "ParisFranceSlot", "TheOcean",     "SugarBariloche"};
    return isMachine(slot) ? names[machineIndex(slot)] : "None";
}

}  // namespace vellorin
