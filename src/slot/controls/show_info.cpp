/*
 * Keeps the machine's level, decides by it which bets are open, and sets the chosen bet in
 * GameData. ChangeBit checks the lock and leaves the change to SetBet, while b_Button only
 * rewrites the paytable, so looking through the tabs leaves the bet as it is. currentLevel is read
 * from the profile in EnableButtons alone, which must run again after the level changes for the
 * locks and the level text to follow.
 */
#include "slot/controls/show_info.h"

#include <algorithm>

#include "profile/manager_sounds.h"
#include "profile/user_data.h"
#include "slot/game_data.h"
#include "slot/game_manager.h"

namespace vellorin {

void ShowInfo::EnableButtons() {
    currentLevel = std::max(profile().GetMyLevel(profile().currentSlot), 0);
    for (std::size_t step = 0; step < bets.size(); ++step) {
        buttons[step].face.image->object().grey = !isOpen(step);
        buttons[step].padlock->setActive(!isOpen(step));
    }
}

bool ShowInfo::isOpen(std::size_t step) const {
    return currentLevel >= bets.at(step).level;
}

void ShowInfo::ChangeBit(int multiplo) {
    if (multiplo == 0) {
        logLine(
            "no deberia llegar multiplo cero, esto esta atado con alambre o no me acuerdo ahora, por ahora lo dejo "
            "asi");
        return;
    }
    playSound(GameSounds::turnThePage);
    const std::size_t step = betIndex(multiplo);
    // An unknown multiplier has the index bets.size() and is set without a level check. That test
    // comes first because isOpen would throw for such an index.
    if (step == bets.size() || isOpen(step)) {
        SetBet(multiplo);
    } else if (step == bets.size() - 1) {
        GameManager::gameManager->CuandoTocasElbotonDeLaApuestaYNoPodes100();
    } else {
        GameManager::gameManager->CuandoTocasElbotonDeLaApuestaYNoPodes();
    }
}

void ShowInfo::SetBet(int multiplo) {
    playSound(GameSounds::turnThePage);
    GameData::data->SetearApuesta(multiplo);
    GameData::data->SetBigWinLimits();
    // Lights one button, or none for a multiplier that is not in bets.
    for (std::size_t step = 0; step < bets.size(); ++step) buttons[step].face.show(step == betIndex(multiplo));
    if (const int stake = stakeOf(multiplo); stake > 0) UserData::analytics.SelectBET(stake);
}

void ShowInfo::openScreen() {
    constexpr Localized level{.es = "Nivel ", .pt = "Nível ", .en = "Level "};
    screen->show();
    // Opens on the pays of the bet in play.
    b_Button(GameData::data->ActualApuesta());
    playSound(GameSounds::turnThePage);
    currentLevelText->text = level.str() + std::to_string(currentLevel);
}

void ShowInfo::b_Button(int multiplo) {
    playSound(GameSounds::turnThePage);
    for (const PayLabel& pay : payLabels) pay.label->setNumber(multiplo * GameData::data->payOf(pay.symbol, pay.count));
    for (std::size_t step = 0; step < bets.size(); ++step) buttons[step].tab.show(step == betIndex(multiplo));
}

void ShowInfo::B_SetTextureAutoSpin() {
    playSound(GameSounds::turnThePage);
    autoSpinButton.show(profile().AutoSpin());
}

void ShowInfo::EffectAutoTouchSpin() {
    logLine("poner textura auto spin");
    touchEffectButton.show(true);
    after(1s, [this] { WaitAndChangeTextureAutoSpin(); });
}

void ShowInfo::WaitAndChangeTextureAutoSpin() {
    logLine("sacar textura auto spin");
    touchEffectButton.show(false);
}

}  // namespace vellorin
