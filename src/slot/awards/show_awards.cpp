/*
 * Collects the paying lines of a spin and then plays them through timed waits, each moving the
 * markers and the band to its own line. Scatter markers are started separately and are spared by
 * the lines while their punch lasts. The waits look lines up by index, so the list must stay
 * unchanged until they have run or been cancelled.
 */
#include "slot/awards/show_awards.h"

#include "slot/game_data.h"

namespace vellorin {

void ShowAwards::ClearLists() {
    // Must go with the clearing, or a pending wait would index into an empty list.
    cancelWaits();
    lasCombinacionesGanadoras.clear();
}

void ShowAwards::AddCombination(const Payline& combinacion, int lastReel) {
    // `lastReel` must not be negative, as the cast would turn it into a huge index.
    lasCombinacionesGanadoras.push_back({combinacion, static_cast<std::size_t>(lastReel)});
}

void ShowAwards::ActiveAwards() {
    for (std::size_t k = 0; k < lasCombinacionesGanadoras.size(); ++k) {
        // Line k waits k seconds: three lines appear at 0, 1 and 2 s. GameData is given the same
        // k, so both lists must keep the same order.
        after(Seconds(static_cast<float>(k)), [this, k] {
            GameData::data->MuestraLasLineasGanadoras(k);
            ShowAward(lasCombinacionesGanadoras[k]);
        });
    }
}

void ShowAwards::EventoEspecial(const Grid& grid, std::string_view scatter) {
    for (std::size_t cell = 0; cell < cellCount; ++cell) {
        if (grid[rowOfCell(cell)][reelOfCell(cell)] == scatter) redSquares[cell]->ActiveEffectEspecial();
    }
}

void ShowAwards::ShowAward(const Combination& combination) {
    ClearOnlyLine();
    std::vector<Ref<Object>> points;
    // The last reel is included: a run ending on reel 2 marks three cells, reels 0 to 2.
    for (std::size_t reel = 0; reel <= combination.lastReel; ++reel) {
        points.emplace_back(redSquares[cellIndex(combination.line[reel], reel)]->object())->show();
    }
    drawLines->getListToDraw(points);
}

void ShowAwards::ClearOnlyLine() {
    for (const auto& marker : redSquares) {
        if (!marker->OnEspecialActivated()) marker->object().hide();
    }
}

// Stops the lines still to come but keeps the list, which only ClearLists() empties.
void ShowAwards::CancelShowAwards() {
    cancelWaits();
    ClearAwards();
}

void ShowAwards::ClearAwards() {
    // Unlike ClearOnlyLine(), this hides special markers too, even in the middle of their punch.
    for (const auto& marker : redSquares) marker->object().hide();
}

}  // namespace vellorin
