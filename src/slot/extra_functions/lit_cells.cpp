#include "slot/extra_functions/lit_cells.h"

#include "platform/engine.h"
#include "platform/graphics.h"
#include "slot/extra_functions/card_effect_simple.h"

namespace vellorin {

void LitCellFunction::SpinActive() {
    for (const auto& light : cardsEffects) light->get<CardEffectSimple>()->age();
}

bool LitCellFunction::spendLight(std::size_t cell) {
    if (!shown(cell)) return false;
    turnWild(cell);
    cardsEffects[cell]->get<CardEffectSimple>()->useUp();
    return true;
}

// ---- Fruits

void ExtraFunctionFruitSlot::Active(const Grid& matrixResults) {
    checkEach(letters, matrixResults);
    if (randomRange(0, 10) < 6) return;
    anyPiece().show();
    playScenerySound();
}

// ---- Egypt

void ExtraFunctionEgyptSlot::SpinActive() {
    for (const auto& light : cardsEffects) light->get<Image>()->color = colorMiddle;
    LitCellFunction::SpinActive();
    thereAreOn = false;
}

void ExtraFunctionEgyptSlot::Active(const Grid& matrixResults) {
    checkEach(grapes, matrixResults);
    if (thereAreOn) playScenerySound();
}

void ExtraFunctionEgyptSlot::landed(std::string_view /*carta*/, std::size_t cell) {
    if (spendLight(cell)) return;
    cardsEffects[cell]->get<Image>()->color = colorFull;
    cardsEffects[cell]->show();
    thereAreOn = true;
}

// ---- Paris

// The spin that puts the light out is also the first of the dark ones.
void ExtraFunctionParisSlot::SpinActive() {
    if (onActive && --onActiveTimes <= 0) {
        switchLight(false);
        offMood = true;
        onActiveTimes = onActiveMaximum;
    }
    if (offMood && --offMoodTimes <= 0) {
        offMood = false;
        offMoodTimes = offMoodMaximum;
    }
}

void ExtraFunctionParisSlot::Active(const Grid& matrixResults) {
    if (offMood) return;
    if (!onActive) {
        wichLight = static_cast<std::size_t>(randomRange(0, static_cast<int>(lights.size())));
        switchLight(true);
        playScenerySound();
    }
    checkEach(letters, matrixResults);
}

void ExtraFunctionParisSlot::landed(std::string_view /*carta*/, std::size_t cell) {
    logCell(cell);
    if (shown(cell)) turnWild(cell);
}

void ExtraFunctionParisSlot::switchLight(bool on) {
    onActive = on;
    lights[wichLight]->setActive(on);
    for (const auto& glow : std::span(cardsEffects).subspan(cellIndex(0, wichLight), 2 * rowCount)) glow->setActive(on);
}

}  // namespace vellorin
