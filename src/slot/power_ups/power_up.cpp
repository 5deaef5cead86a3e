/*
 * Sets a power-up's button by the count in the inventory and decides what a touch on it does. Two
 * flags rule that: canUse says that some are left, canUseAtTheMoment that the game allows one now.
 * Stock is asked first, so an empty power-up opens its pop-up even at a moment when it could not
 * be used.
 */
#include "slot/power_ups/power_up.h"

#include "profile/manager_sounds.h"
#include "slot/game_manager.h"
#include "slot/power_ups/pop_up_buy.h"
#include "slot/power_ups/use_power_ups.h"

namespace vellorin {

void PowerUp::StartSet() {
    const int count = Inventario::myItems->GetCount(thisPowerUp);
    count > 0 ? EnablePowerUp(count) : DisablePowerUp();
}

void PowerUp::EnablePowerUp(int count) {
    numberButton->setNumber(count);
    imageNumberButton->show();
    moreButton->hide();
    canUse = true;
}

void PowerUp::DisablePowerUp() {
    numberButton->text.clear();
    imageNumberButton->hide();
    moreButton->show();
    canUse = false;
}

// Auto-spin stops and an open lesson moves on before the outcome is known, so a refused touch or
// one that leads to the pop-up does both as well.
void PowerUp::SpendThis() {
    GameManager& manager = *GameManager::gameManager;
    manager.CancelAutoSpin();
    manager.B_TutorialPowerUpPart2();
    if (!canUse) {
        BuyThis();
    } else if (canUseAtTheMoment) {
        UsePowerUps::usePowerUps->SetCurrentPowerUp(*this);
        playSound(GameSounds::switch1);
    } else {
        playSound(GameSounds::itCanNot);
        manager.NoSePuedeUsarPowerUp();
        refused.raise();
    }
}

void PowerUp::BuyThis() {
    popUpBuy->SetPopUpBuyPowerUp(*this);
    playSound(GameSounds::turnThePage);
    feedBackReloadPowerUps.raise();
}

void PowerUp::setUsable(bool usable) {
    canUseAtTheMoment = usable;
    face->picture = usable ? sePuedeUsar : noSePuedeUsar;
    usableChanged.raise(usable);
}

void PowerUp::SetAndActive(PowerUps currentPowerUp) {
    thisPowerUp = currentPowerUp;
    object().show();
}

void PowerUp::ActiveEffectReloadPowerUps() {
    numberButton->object().get<SimpleZoomEffect>()->enable();
    effect1->show();
}

}  // namespace vellorin
