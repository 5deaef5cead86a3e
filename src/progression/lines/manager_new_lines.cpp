/*
 * Fills the lines panel from the player's line points, machine level and owned lines. Enabling the
 * panel and buying a line both end in refresh, which sets each row's button, price, padlock, name
 * and marker and then places the tutorial hand. The row bought last is treated apart, because its
 * marker appears after a delay. A purchase also adds a pearl to the lines bar.
 */
#include "progression/lines/manager_new_lines.h"

#include <algorithm>
#include <optional>

#include "presentation/effect_manager_2d.h"
#include "profile/manager_sounds.h"
#include "profile/user_data.h"
#include "slot/game_manager.h"

namespace vellorin {
namespace {

constexpr int boughtEffect = 0, ownedEffect = 2;
constexpr int rowsPerBand = 4;

struct Band {
    Localized word;
    std::optional<std::size_t> color;  // in `fontsColors`
};
// The colour indices do not follow the order of the bands, since `fontsColors` holds antique
// before super. The first band has none and leaves the label's colour alone.
constexpr std::array<Band, 5> bands{{
    {{.es = "Linea extra ", .pt = "Linha Extra ", .en = "Extra Line "}, {}},
    {{.es = "Linea poderosa ", .pt = "Linha de energia ", .en = "Power Line "}, 0},
    {{.es = "Linea de legenda ", .pt = "Linha de legenda ", .en = "Legend Line "}, 1},
    {{.es = "Linea super ", .pt = "Super Linha ", .en = "Super Line "}, 3},
    {{.es = "Linea antigua ", .pt = "Linha Antiga ", .en = "Antique Line "}, 2},
}};

constexpr Localized noPoints{.es = "Sube de nivel para agregar nuevas lineas",
                             .pt = "subir de nível para adicionar novas linhas",
                             .en = "level up to add new lines"};
constexpr Localized onePoint{
    .es = "Tienes una linea para agregar", .pt = "Você tem uma linha para adicionar", .en = "You have one line to add"};
constexpr Localized youHave{.es = "Tienes ", .pt = "Você tem ", .en = "you have "};
constexpr Localized linesToAdd{.es = " lineas para agregar", .pt = " linhas para adicionar", .en = " lines to add"};

}  // namespace

void ManagerNewLines::onEnable() {
    // A chest may have hidden the panel while the last marker was on its way.
    if (dontActiveThisLine >= 0) rows[static_cast<std::size_t>(dontActiveThisLine)].IAlreadyHaveTheLine->show();
    refresh();
}

void ManagerNewLines::refresh() {
    const int points = profile().GetMyLinePoints();
    ActualizeLinePoints(points);
    const int level = profile().GetMyLevel(profile().currentSlot);
    // At level 3 this gives 4 + 3 = 7 rows, 98 high. From level 18 on it stays at 22, which leaves
    // out the spare rows.
    const int visible = std::clamp(saturatingAdd(countVisibleLines, level), 0, rowsInList - spareRows);
    containerAllLineasRectTransform->size = {0, rowHeight * static_cast<float>(visible)};

    int labelled = 0;
    for (int index = 0; index < rowsInList; ++index) {
        const Row& row = rows[static_cast<std::size_t>(index)];
        const int line = firstLineOnSale + index;
        const bool owned = profile().GetMyLineLevel(line, Slots::None);
        // An add button needs both a line not yet owned and a point to spend. The padlock depends
        // on the points alone.
        row.myButtonAdd->setActive(!owned && points > 0);
        row.offer->setActive(!owned);
        row.padlock->setActive(points <= 0);
        // The row just bought keeps its name and stays visible. Its marker is left to the timer in
        // ActualizeGUI, or to onEnable if the panel was hidden meanwhile.
        if (index == dontActiveThisLine) continue;
        nameRow(*row.nameOfTheLine, line, labelled++);
        row.myLinea->setActive(index < visible);
        row.IAlreadyHaveTheLine->setActive(owned);
    }
    // Has to follow the loop, as it looks for the first row whose line and add button are both
    // switched on.
    pointAtFirstOffer();
}

void ManagerNewLines::nameRow(Label& name, int line, int place) const {
    // Places 0 to 3 take the first band and 4 to 7 the second. Place 23 would give 5, so the index
    // is held at the last band.
    const Band& band = bands[std::min(static_cast<std::size_t>(place / rowsPerBand), bands.size() - 1)];
    name.text = band.word.str() + std::to_string(line);
    if (band.color) name.color = fontsColors[*band.color];
}

void ManagerNewLines::pointAtFirstOffer() {
    const auto first = std::ranges::find_if(
        rows, [](const Row& row) { return row.myLinea->activeSelf() && row.myButtonAdd->activeSelf(); });
    handTuto->setActive(profile().CurrentSession() == Session::Session2 && first != rows.end());
    // Only the height changes, so the hand keeps its own horizontal position.
    if (first != rows.end()) handTuto->position.y = first->myLinea->position.y;
}

void ManagerNewLines::ActualizeLinePoints(int linePointsValue) {
    if (linePointsValue == 0) {
        textLinePoints->text = noPoints.str();
        // With no points left there is nothing new to add, so the badge on the lines goes too.
        managerNew->DesactiveNewLineas();
    } else if (linePointsValue == 1) {
        textLinePoints->text = onePoint.str();
    } else if (linePointsValue > 1) {
        textLinePoints->text = youHave.str() + std::to_string(linePointsValue) + linesToAdd.str();
    }
}

// Expects the purchase to be stored already, because refresh reads points and ownership again. The
// argument is a row index, not a line number, and `at` throws on a bad one before anything has
// changed.
void ManagerNewLines::ActualizeGUI(int lineBuyed) {
    const Row& row = rows.at(static_cast<std::size_t>(lineBuyed));
    playSound(GameSounds::turnThePage);
    EffectManager2D::instance->ActiveEfect(boughtEffect, row.myButtonAdd->worldPosition(), 0s);
    EffectManager2D::instance->ActiveEfect(ownedEffect, row.IAlreadyHaveTheLine->worldPosition(), 1s);
    // Set before refresh, which would otherwise show the marker at once. If another line is bought
    // within the delay, the earlier row is no longer skipped and gets its marker from refresh.
    dontActiveThisLine = lineBuyed;
    // Holding the row by reference works because the array is a member of fixed size, so its rows
    // do not move.
    after(1.5s, [&row] {
        row.IAlreadyHaveTheLine->show();
        playSound(GameSounds::encastroDiamante2);
    });
    refresh();
    linesBar->PonerNuevaPerla();
}

void ManagerNewLines::ButtonEmpityNotification() {
    GameManager::gameManager->CuandoTocasElbotonDeLaLineaYNoPodes();
}

}  // namespace vellorin
