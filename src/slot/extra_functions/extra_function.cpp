#include "slot/extra_functions/extra_function.h"

#include "platform/engine.h"
#include "profile/manager_sounds.h"
#include "slot/power_ups/use_power_ups.h"

namespace vellorin {

void ExtraFunction::CheckTotal(std::string_view carta, const Grid& lasCartasQueSalieron) {
    for (std::size_t cell = 0; cell < cellCount; ++cell) {
        if (lasCartasQueSalieron[rowOfCell(cell)][reelOfCell(cell)] == carta) landed(carta, cell);
    }
}

void ExtraFunction::checkEach(std::span<const std::string_view> symbols, const Grid& grid) {
    for (const std::string_view carta : symbols) CheckTotal(carta, grid);
}

void ExtraFunction::turnWild(std::size_t cell, int effect) {
    usoPowerUps->ConverToWildSceneary(cell, effect);
}

Object& ExtraFunction::anyPiece() const {
    return *cardsEffects[static_cast<std::size_t>(randomRange(0, static_cast<int>(cardsEffects.size())))];
}

void ExtraFunction::playScenerySound() {
    ManagerSounds::instance->PlayExtraChanel(GameSounds::EffectScenary1);
}

void ExtraFunction::logCell(std::size_t cell) {
    logLine(">>>" + std::to_string(reelOfCell(cell)) + " " + std::to_string(rowOfCell(cell)));
}

}  // namespace vellorin
