/*
 * Runs the scenery of three themes. Fruits and Egypt share the lit cells, where each cell has one
 * light with a life, and spendLight trades a light for a wild. Paris instead alternates between a
 * lit and a dark phase, counted down in SpinActive, and its light stays on when it makes a wild.
 */
#include "slot/extra_functions/lit_cells.h"

#include "platform/engine.h"
#include "platform/graphics.h"
#include "slot/extra_functions/card_effect_simple.h"

namespace vellorin {

void LitCellFunction::SpinActive() {
    for (const auto& light : cardsEffects) light->get<CardEffectSimple>()->age();
}

std::string LitCellFunction::scenery() const {
    std::vector<int> lives;
    for (std::size_t cell = 0; cell < cardsEffects.size(); ++cell) {
        lives.push_back(shown(cell) ? cardsEffects[cell]->get<CardEffectSimple>()->Life() : -1);
    }
    return sceneryOf(litCellsKind, lives);
}

bool LitCellFunction::showScenery(std::string_view stored) {
    const auto lives = numbersOf(stored, litCellsKind);
    if (!lives) return false;
    for (std::size_t cell = 0; cell < cardsEffects.size(); ++cell) {
        cardsEffects[cell]->get<CardEffectSimple>()->standWith((*lives)[cell]);
    }
    return true;
}

bool LitCellFunction::spendLight(std::size_t cell) {
    if (!shown(cell)) return false;
    turnWild(cell);
    cardsEffects[cell]->get<CardEffectSimple>()->useUp();
    return true;
}

// ---- Fruits

void ExtraFunctionFruitSlot::Active(const Grid& matrixResults) {
    // Letters are checked before a light may come, so a new light does not serve the call that
    // brings it.
    checkEach(letters, matrixResults);
    if (randomRange(0, 10) < 6) return;
    anyPiece().show();
    playScenerySound();
}

// ---- Egypt

void ExtraFunctionEgyptSlot::SpinActive() {
    // Lights kept from earlier spins go to the middle colour, which sets them apart from those
    // newly lit in colorFull.
    for (const auto& light : cardsEffects) light->get<Image>()->color = colorMiddle;
    LitCellFunction::SpinActive();
    thereAreOn = false;
}

bool ExtraFunctionEgyptSlot::showScenery(std::string_view stored) {
    if (!LitCellFunction::showScenery(stored)) return false;
    for (const auto& light : cardsEffects) light->get<Image>()->color = colorMiddle;
    return true;
}

void ExtraFunctionEgyptSlot::Active(const Grid& matrixResults) {
    checkEach(grapes, matrixResults);
    if (thereAreOn) playScenerySound();
}

void ExtraFunctionEgyptSlot::landed(std::string_view /*carta*/, std::size_t cell) {
    // A symbol on a dark cell lights it; one that lands there while it is lit turns wild.
    if (spendLight(cell)) return;
    cardsEffects[cell]->get<Image>()->color = colorFull;
    cardsEffects[cell]->show();
    thereAreOn = true;
}

// ---- Paris

// The spin that puts the light out is also the first of the dark ones.
void ExtraFunctionParisSlot::SpinActive() {
    // With an onActiveMaximum of 5 the light serves the stop that lights it and four more; the
    // fifth spin puts it out.
    if (onActive && --onActiveTimes <= 0) {
        switchLight(false);
        offMood = true;
        onActiveTimes = onActiveMaximum;
    }
    // With an offMoodMaximum of 10, nine stops stay dark, and the tenth spin ends the phase, so
    // that its stop can choose a new light.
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

std::string ExtraFunctionParisSlot::scenery() const {
    // possible and showScenery read the numbers by place, so the order is fixed.
    const std::array numbers{static_cast<int>(onActive), static_cast<int>(offMood), offMoodTimes, onActiveTimes,
                             static_cast<int>(wichLight)};
    return sceneryOf(stageLightsKind, numbers);
}

bool ExtraFunctionParisSlot::showScenery(std::string_view stored) {
    const auto numbers = numbersOf(stored, stageLightsKind);
    if (!numbers) return false;
    // switchLight works on wichLight, so the old light goes off before wichLight changes, and the
    // new one comes on after.
    if (onActive) switchLight(false);
    offMood = (*numbers)[1] == 1;
    offMoodTimes = (*numbers)[2];
    onActiveTimes = (*numbers)[3];
    wichLight = static_cast<std::size_t>((*numbers)[4]);
    if ((*numbers)[0] == 1) switchLight(true);
    return true;
}

void ExtraFunctionParisSlot::landed(std::string_view /*carta*/, std::size_t cell) {
    logCell(cell);
    if (shown(cell)) turnWild(cell);
}

void ExtraFunctionParisSlot::switchLight(bool on) {
    onActive = on;
    lights[wichLight]->setActive(on);
    // Takes the cells of two reels in one run, which needs the cells of a reel to be neighbours in
    // cardsEffects.
    for (const auto& glow : std::span(cardsEffects).subspan(cellIndex(0, wichLight), 2 * rowCount)) glow->setActive(on);
}

}  // namespace vellorin
