/*
 * Writes the status bar's labels and presses the stored bet. The greeting gives way to other text:
 * ShowLine and UpdateYouWon both clear it, so it stays only when GoodLuck runs last. start() fills
 * the bar, has ShowInfo unlock the bets and then presses the stored one.
 */
#include "slot/controls/gui_manager.h"

#include <charconv>
#include <utility>

#include "presentation/movers.h"
#include "profile/manager_sounds.h"
#include "profile/user_data.h"
#include "slot/controls/show_info.h"

namespace vellorin {
namespace {

constexpr Localized goodLuckWish{.es = "Buena suerte", .pt = "Boa sorte", .en = "Good Luck!"};
constexpr Localized freeGamesLeft{.es = "TIROS GRATIS ", .pt = "JOGOS GRÁTIS ", .en = "FREE GAMES "};

// x1 for anything that is not a number.
int storedMultiplier() {
    const std::string text = keys::bet.get();
    // The whole text must be a number that fits an int: "5x", an empty text or an overflow gives
    // 1.
    const char* const end = text.data() + text.size();
    int multiplier = 0;
    const auto [stop, error] = std::from_chars(text.data(), end, multiplier);
    return error == std::errc{} && stop == end ? multiplier : 1;
}

}  // namespace

void GUIManager::start() {
    Reset();
    ActualizeTotalCredit(false);
    // Sets the level that isOpen compares with, so it must run before SelectBitSaved.
    showInfo->EnableButtons();
    PutGoodLuck();
    playSound(GameSounds::SlotOn);
    SelectBitSaved(storedMultiplier());
}

void GUIManager::SelectBitSaved(int value) {
    std::size_t step = betIndex(value);
    // betIndex gives bets.size() for an unknown multiplier, so this returns for that and for the
    // last bet. The search below relies on the first bet being open at level 0, or step would wrap
    // past zero.
    if (step >= bets.size() - 1) return;
    while (!showInfo->isOpen(step)) --step;
    butonsGui[step]->click();
}

void GUIManager::BlockAllButtons() {
    for (const auto& button : butonsGui) button->setInteractable(false);
}

void GUIManager::DesbloqAllButtons() {
    for (const auto& button : butonsGui) button->setInteractable(true);
}

void GUIManager::Reset() {
    ShowLine("");
    UpdateYouWon("");
}

void GUIManager::ActualizeTotalCredit(bool add) {
    TotalCredit->setNumber(profile().Money());
    if (add) simplezoomEffectTotalCredit->enable();
}

void GUIManager::PutGoodLuck() {
    // Goes first, since ShowLine would clear the greeting.
    ShowLine("");
    GoodLuck();
}

void GUIManager::GoodLuck() {
    ManagerSounds::instance->StopLoopMarimba();
    goodluck->text = goodLuckWish.str();
}

void GUIManager::ShowLine(std::string linea) {
    GoodLuckOff();
    Linea->text = std::move(linea);
}

void GUIManager::UpdateYouWon(std::string YouWonCount) {
    GoodLuckOff();
    YouWon->text = std::move(YouWonCount);
}

void GUIManager::punchYouWon() {
    simplezoomEffectYouWon->enable();
}

void GUIManager::ActualizeFreeGames(int freeGames) {
    FreeGames->text = freeGamesLeft.str() + std::to_string(freeGames);
    FreeGames->object().show();
}

}  // namespace vellorin
