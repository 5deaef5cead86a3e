/*
 * Fills the labels of the closing pop-up and passes on the playfield objects that the Bonus holds.
 */
#include "slot/bonus/bonus_manager.h"

#include "slot/bonus/bonus.h"

namespace vellorin {

void BonusManager::ShowResult(int moneyWon, int starWon, int diamonds) {
    popUpFinishCoinTotal->setNumber(moneyWon);
    popUpFinishStarTotal->setNumber(starWon);
    popUpFinishDiamantTotal->setNumber(diamonds);
}

void BonusManager::SetBonusMain(Bonus& bonus) {
    bonusMain = bonus;
}

// Goes through bonusMain, as GetTheBonusGame() does, so the game must have been set first.
Ref<Object> BonusManager::GetBackgroundGame() const {
    return bonusMain->backgroundBonusGame;
}

Ref<Object> BonusManager::GetTheBonusGame() const {
    return bonusMain->theGame;
}

}  // namespace vellorin
