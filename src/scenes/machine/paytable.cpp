#include "scenes/machine/paytable.h"

#include <algorithm>

#include "slot/paylines.h"

namespace vellorin {
namespace {

constexpr Localized wildRule{.es = "Reemplaza a cualquier símbolo de una línea, salvo BONUS y FREE.",
                             .pt = "Substitui qualquer símbolo de uma linha, menos BONUS e FREE.",
                             .en = "Stands in for any symbol on a line, except BONUS and FREE."};
constexpr Localized freeRule{.es = "3 o más en cualquier lugar: un tiro gratis por cada uno.",
                             .pt = "3 ou mais em qualquer lugar: um jogo grátis para cada um.",
                             .en = "3 or more anywhere: one free game for each of them."};
constexpr Localized skipRule{
    .es = "Durante la cuenta de un premio, toca el botón de girar para verlo entero de una vez.",
    .pt = "Durante a contagem de um prêmio, toque no botão de girar para vê-lo inteiro de uma vez.",
    .en = "While a win is counted up, touch the spin button to see all of it at once."};
constexpr Localized lineRule{.es = "Las líneas pagan de izquierda a derecha",
                             .pt = "As linhas pagam da esquerda para a direita",
                             .en = "Lines pay from left to right"};

// From the best down.
constexpr std::array payingSymbols{symbol::Guinda, symbol::Uva, symbol::Naranja, symbol::A,
                                   symbol::K,      symbol::Q,   symbol::Jota,    symbol::Diez};

void addPays(Object& body, ShowInfo& info, const Theme& theme, std::string_view symbol, Vec2 at) {
    Object& card = image(body, "ui/inset", {.at = at, .size = {252, 124}}).object();
    image(card, theme.symbolPicture(symbol), {.at = {-66, 0}, .scale = 0.7f});
    for (int count = shortestWinningRun; count <= static_cast<int>(reelCount); ++count) {
        const float y = static_cast<float>(count - 4) * 34;
        label(card, std::to_string(count), text::number.sized(22).colored(palette::lilac),
              {.at = {6, y}, .size = {26, 32}});
        Label& pay = label(card, "", text::heading.sized(27).aligned(Align::right), {.at = {68, y}, .size = {92, 34}});
        info.payLabels.push_back({symbol, count, pay});
    }
}

void addRule(Object& body, Picture picture, const Localized& rule, Vec2 at) {
    constexpr float side = 72;
    Object& card = image(body, "ui/inset", {.at = at, .size = {514, 80}}).object();
    const Vec2 natural = picture.size();
    image(card, picture, {.at = {-208, 0}, .size = {side * std::max(natural.x / natural.y, 0.7f), side}});
    caption(card, rule, text::body.sized(22).aligned(Align::left), {.at = {44, 0}, .size = {404, 72}});
}

// One line across the panel, under the rules.
void addWideRule(Object& body, Picture picture, const Localized& rule, Vec2 at) {
    Object& strip = image(body, "ui/inset", {.at = at, .size = {1038, 50}}).object();
    image(strip, picture, {.at = {-490, 0}, .size = {42, 42}});
    caption(strip, rule, text::body.sized(22).aligned(Align::left), {.at = {30, 0}, .size = {940, 40}});
}

void addBetTabs(Object& body, ShowInfo& info, float y) {
    for (std::size_t step = 0; step < bets.size(); ++step) {
        const int multiplier = bets[step].multiplier;
        const Vec2 at{(static_cast<float>(step) - 2.5f) * 96, y};
        Object& tab = blankButton(body, numbered("b_Button", multiplier), style::plain, {.at = at, .size = {90, 64}})
                          .onTap(info, &ShowInfo::b_Button, multiplier)
                          .object();
        label(tab, "x" + std::to_string(multiplier), text::button.sized(26), {.at = {0, 4}, .size = {72, 40}});
        info.buttons[step].tab = {tab.get<Image>(), style::plain.plate, style::premium.plate};
    }
}

}  // namespace

void addPaytable(MachineScene& scene, ShowInfo& info) {
    const Popup panel =
        popup(scene.popups, "Paytable", {.es = "Tabla de pagos", .pt = "Tabela de prêmios", .en = "Paytable"},
              {.at = {0, -14}, .size = {1140, 664}});
    closeButton(panel, "ClosePaytable").onTap(scene.gameManager, &GameManager::b_PlaySoundTurnThePage);
    info.screen = panel.root;

    const Theme& theme = scene.theme;
    for (std::size_t i = 0; i < payingSymbols.size(); ++i) {
        const auto column = static_cast<float>(i % 4), line = static_cast<float>(i / 4);
        addPays(panel.body, info, theme, payingSymbols[i], {(column - 1.5f) * 262, 206 - line * 132});
    }
    addRule(panel.body, theme.symbolPicture(symbol::Wild), wildRule, {-262, -34});
    addRule(panel.body, theme.symbolPicture(symbol::Free), freeRule, {262, -34});
    addRule(panel.body, theme.picture(theme.extraPicture), theme.extraRule, {-262, -120});
    addRule(panel.body, theme.symbolPicture(symbol::Bonus), theme.bonusRule, {262, -120});
    addWideRule(panel.body, "ui/spin", skipRule, {0, -190});

    constexpr float footerY = -252;
    addBetTabs(panel.body, info, footerY);
    info.currentLevelText = label(panel.body, "", text::heading, {.at = {-410, footerY}, .size = {200, 44}});
    caption(panel.body, lineRule, text::note, {.at = {408, footerY}, .size = {210, 60}});
}

}  // namespace vellorin
