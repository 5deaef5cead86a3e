#include "slot/power_ups/pop_up_buy.h"

#include "profile/manager_sounds.h"
#include "slot/power_ups/use_power_ups.h"

namespace vellorin {

void PopUpBuy::SetPopUpBuyPowerUp(PowerUp& powerUp) {
    currentPowerUp = powerUp;
    currentPrice = powerUp.myPrice;
    descriptionOfProduct->text = powerUp.myDescription.str();
    for (const auto& [kind, picture] : products) picture->setActive(kind == powerUp.thisPowerUp);
    UpdateGUIPrice();
    object().show();
}

// A halving that the last closing cut short is dropped.
void PopUpBuy::onEnable() {
    tween(priceOfProduct->object()).kill();
    returnNowThereIsAnEffect = false;
    efect2D->hide();
    informativeBar->UpdateGui();
    buttonShowAd->object().hide();
    after(0.5s, [this] { buttonShowAd->object().show(); });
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
    currentPowerUp->StartSet();
    currentPowerUp->ActiveEffectReloadPowerUps();
    Desactive();
    informativeBar->UpdateGui();
    playSound(GameSounds::sePuede);
    currentPrice = currentPowerUp->myPrice;
    UpdateGUIPrice();
}

// A refill bought while the reels turn, or after a win, is only kept.
void PopUpBuy::BuyPowerUp(int cost, PowerUps powerUp) {
    profile().AddDiamond(-cost);
    Inventario::myItems->AgregarItems(powerUp);
    if (currentPowerUp->usableNow()) UsePowerUps::usePowerUps->SetCurrentPowerUp(*currentPowerUp);
}

void PopUpBuy::B_ShowedVideo() {
    if (!profile().VIPPasaporte()) return buttonShowAd->ShootEffectITCanT();
    buttonShowAd->ShootEffectYes();
    buttonShowAd->object().hide();
    returnNowThereIsAnEffect = true;
    UserData::analytics.ShowAdPowerUp();
    after(0.3s, [this] {
        tween(priceOfProduct->object()).punchScale(Vec3::all(0.2f), 0.8s, 5, 11).onComplete([this] { halvePrice(); });
    });
}

void PopUpBuy::halvePrice() {
    efect2D->show();
    currentPrice /= 2;
    UpdateGUIPrice();
    returnNowThereIsAnEffect = false;
}

}  // namespace vellorin
