#include "progression/vip/half_price_pop_up.h"

#include "profile/user_data.h"

namespace vellorin {

// A halving that the last closing cut short is dropped. One that was completed still holds when a chest has only
// covered the pop-up, and is not offered again.
void HalfPricePopUp::onEnable() {
    tween(myPriceText->object()).kill();
    returnNowThereIsAnEffect = false;
    efect2D->hide();
    buttonShowAd->object().hide();
    after(0.5s, [this] { buttonShowAd->object().setActive(currentPrice == myPrice); });
}

void HalfPricePopUp::askFullPrice(int price) {
    currentPrice = myPrice = price;
    UpdateGUIPrice();
}

bool HalfPricePopUp::grantHalfPrice(Seconds delay) {
    if (!profile().VIPPasaporte()) {
        buttonShowAd->ShootEffectITCanT();
        return false;
    }
    buttonShowAd->ShootEffectYes();
    buttonShowAd->object().hide();
    returnNowThereIsAnEffect = true;
    after(delay, [this] {
        tween(myPriceText->object()).punchScale(Vec3::all(0.2f), 0.8s, 5, 11).onComplete([this] { FinishEffect(); });
    });
    return true;
}

void HalfPricePopUp::FinishEffect() {
    efect2D->show();
    currentPrice /= 2;
    UpdateGUIPrice();
    returnNowThereIsAnEffect = false;
}

}  // namespace vellorin
