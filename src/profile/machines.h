// The identities of the machines and of the scenes, and a row for each machine with what the profile knows of it. A
// machine and its scene have the same number, and `machineCount` is the number of rows. What a machine's scene looks
// like and plays is its `Theme`, in the scenes.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <functional>
#include <iterator>
#include <string_view>

#include "profile/stored.h"

namespace vellorin {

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

namespace keys {

// Under which keys a machine's progress is stored, with the values of a new player. Saved games rely on every letter.
struct Machine {
    StoredInt level;  // 0: locked
    StoredInt linePoints;
    StoredInt barLine;
    StoredInt dobleBonus;
    StoredInt lineBarRewards;
    std::string_view linePrefix;  // followed by the payline's number
};

}  // namespace keys

struct MachineRow {
    Slots slot;
    TheScene scene;
    std::string_view name;        // the member's name, as analytics events carry it
    std::string_view noticeName;  // in the notice of news in the machine
    keys::Machine keys;

    // Its scene has its number, and it has both names.
    constexpr bool wellFormed() const {
        return static_cast<int>(scene) == static_cast<int>(slot) && !name.empty() && !noticeName.empty();
    }
};

// In the order of `Slots`. A field left out of a row does not build.
#pragma GCC diagnostic push
#pragma GCC diagnostic error "-Wmissing-field-initializers"
inline constexpr auto machines = std::to_array<MachineRow>({
    // slot, scene, name, notice name; level, line points, lines bar, double bonus, lines bar rewards, line prefix
    {Slots::FruitSlot,
     TheScene::SceneFruitSlot01,
     "FruitSlot",
     "Fruits",
     {{"currentLevelFruitSlot", 1},
      {"linePointsFruitSlot"},
      {"barLineFruitSlot"},
      {"dobleBonusFruitSlot"},
      {"linesUpdateRewardFruitSlot"},
      "yourLineasFruitSlot"}},
    {Slots::EgiptianSlot,
     TheScene::SceneEgypt02,
     "EgiptianSlot",
     "Egypt",
     {{"currentLevelEgiptian", 1},
      {"linePointsEgiptian"},
      {"barLineEgiptian"},
      {"dobleBonusEgiptian"},
      {"linesUpdateRewardEgyptSlot"},
      "yourLineasEgiptian"}},
    {Slots::ThePirateSlot,
     TheScene::ScenePirata03,
     "ThePirateSlot",
     "Pirates",
     {{"currentLevelThePirate"},
      {"linePointsPirate"},
      {"barLinePirate"},
      {"dobleBonusPirate"},
      {"linesUpdateRewardPiratesSlot"},
      "yourLineasThePirate"}},
    {Slots::ParisFranceSlot,
     TheScene::SceneParis04,
     "ParisFranceSlot",
     "Paris",
     {{"currentLevelParisFrance"},
      {"linePointsParisFrance"},
      {"barLineParisFrance"},
      {"dobleBonusParisFrance"},
      {"linesUpdateRewardParisSlot"},
      "yourLineasParisFrance"}},
    {Slots::TheOcean,
     TheScene::SceneTheOcean05,
     "TheOcean",
     "The Ocean",
     {{"currentLevelTheOcean"},
      {"linePointsTheOcean"},
      {"barLineTheOcean"},
      {"dobleBonusTheOcean"},
      {"linesUpdateRewardOceanSlot"},
      "yourLineasTheOcean"}},
    {Slots::SugarBariloche,
     TheScene::SceneSugar06,
     "SugarBariloche",
     "Bariloche",
     {{"currentLevelSugarBariloche"},
      {"linePointsSugarBariloche"},
      {"barLineSugarBariloche"},
      {"dobleBonusSugarBariloche"},
      {"linesUpdateRewardSugarBarilocheSlot"},
      "yourLineasSugarBariloche"}},
});
#pragma GCC diagnostic pop

inline constexpr int machineCount = static_cast<int>(machines.size());

// Whether a list that must keep one entry per machine, in their order, does: `slotOf` tells an entry's machine.
constexpr bool onePerMachine(const auto& list, auto slotOf) {
    if (std::size(list) != machines.size()) return false;
    std::size_t index = 0;
    for (const auto& entry : list) {
        if (std::invoke(slotOf, entry) != machines[index++].slot) return false;
    }
    return true;
}

static_assert(onePerMachine(machines, &MachineRow::slot), "the rows follow the order of `Slots`");
static_assert(std::ranges::all_of(machines, &MachineRow::wellFormed), "a row has its scene's number and both names");

constexpr bool isMachine(Slots slot) {
    return slot >= Slots::FruitSlot && static_cast<std::size_t>(slot) <= machines.size();
}

// A machine's place in the table of machines; what is no machine takes that of Fruits.
constexpr std::size_t machineIndex(Slots slot) {
    return isMachine(slot) ? static_cast<std::size_t>(slot) - 1 : 0;
}

// That of Fruits for what is no machine.
constexpr const MachineRow& rowOf(Slots slot) {
    return machines[machineIndex(slot)];
}

// The lobby for what is no machine.
constexpr TheScene sceneOf(Slots slot) {
    return isMachine(slot) ? rowOf(slot).scene : TheScene::SceneTheLobby;
}

// `None` for the lobby.
constexpr Slots machineOf(TheScene scene) {
    return static_cast<Slots>(scene);
}

// The member's name, as analytics events carry it.
constexpr std::string_view nameOf(Slots slot) {
    return isMachine(slot) ? rowOf(slot).name : "None";
}

}  // namespace vellorin
