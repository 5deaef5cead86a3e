/*
 * Fills the pop-up from the power-up it is opened for and sells one refill at the price then in
 * force. The power-up is remembered from opening to purchase, so SetPopUpBuyPowerUp has to come
 * before B_TryToBuyPowerUp. A price that the diamonds do not cover changes nothing in the profile
 * and leaves the pop-up open.
 */
#include "slot/power_ups/pop_up_buy.h"

#include "profile/manager_sounds.h"
#include "slot/power_ups/use_power_ups.h"

namespace vellorin {

void PopUpBuy::SetPopUpBuyPowerUp(PowerUp& powerUp) {
    currentPowerUp = powerUp;
    askFullPrice(powerUp.myPrice);
    descriptionOfProduct->text = powerUp.myDescription.str();
    for (const auto& [kind, picture] : products) picture->setActive(kind == powerUp.thisPowerUp);
    object().show();
}

void PopUpBuy::onEnable() {
    HalfPricePopUp::onEnable();
    informativeBar->UpdateGui();
}

bool PopUpBuy::Check(int cost) {
    return profile().Diamond() >= cost;
}

void PopUpBuy::B_TryToBuyPowerUp() {
    if (returnNowThereIsAnEffect) return;
    if (!affordable()) {
        informativeBar->ShootEffectBlendImages();
        playSound(GameSounds::itCanNot);
        return;
    }
    profile().SaveGoal(dailyGoal::buyPowerUp);
    UserData::analytics.ReloadPowerUp();
    BuyPowerUp(currentPrice, currentPowerUp->thisPowerUp);
    // Has to follow BuyPowerUp: it reads the inventory's count again, and before the refill was
    // added it would leave the button empty.
    currentPowerUp->StartSet();
    currentPowerUp->ActiveEffectReloadPowerUps();
    Desactive();
    informativeBar->UpdateGui();
    playSound(GameSounds::sePuede);
    askFullPrice(currentPowerUp->myPrice);
}

// A refill bought while the reels turn, or after a win, is only kept.
void PopUpBuy::BuyPowerUp(int cost, PowerUps powerUp) {
    profile().AddDiamond(-cost);
    Inventario::myItems->AgregarItems(powerUp);
    if (currentPowerUp->usableNow()) UsePowerUps::usePowerUps->SetCurrentPowerUp(*currentPowerUp);
}

void PopUpBuy::B_ShowedVideo() {
    if (grantHalfPrice(0.3s)) UserData::analytics.ShowAdPowerUp();
}

}  // namespace vellorin
