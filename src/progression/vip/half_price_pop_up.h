// What the pop-ups that sell a payline and a refill share: a price, which a holder of the VIP passport may halve once
// each time it is asked. Nothing can be bought while the price is being halved.
#pragma once

#include "platform/graphics.h"
#include "progression/vip/button_vip_passport.h"

namespace vellorin {

class HalfPricePopUp : public Behaviour {
public:
    Ref<Label> myPriceText;
    Ref<ButtonVIPPassport> buttonShowAd;  // the half-price control
    Ref<Object> efect2D;                  // shown when the price has been halved

    void onEnable() override;

protected:
    void askFullPrice(int price);
    // Refuses a player without the passport. For a holder the price starts to swing after `delay`, and is then halved.
    bool grantHalfPrice(Seconds delay);

    int currentPrice = 0;
    bool returnNowThereIsAnEffect = false;  // the price is being halved

private:
    void FinishEffect();
    void UpdateGUIPrice() { myPriceText->setNumber(currentPrice); }

    int myPrice = 0;
};

}  // namespace vellorin
