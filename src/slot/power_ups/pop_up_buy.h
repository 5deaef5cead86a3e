// The pop-up that refills an empty power-up for diamonds. Holders of the VIP passport can halve the price, once each
// time it opens.
#pragma once

#include <map>

#include "platform/touch.h"
#include "presentation/informative_bar.h"
#include "progression/vip/button_vip_passport.h"
#include "slot/power_ups/power_up.h"

namespace vellorin {

class PopUpBuy : public Behaviour {
public:
    Ref<Label> descriptionOfProduct, priceOfProduct;
    std::map<PowerUps, Ref<Object>> products;  // their pictures
    Ref<Button> buttonExit;
    Ref<InformativeBar> informativeBar;   // the player's diamonds
    Ref<ButtonVIPPassport> buttonShowAd;  // the half-price control
    Ref<Object> efect2D;                  // shown when the price has been halved

    void SetPopUpBuyPowerUp(PowerUp& powerUp);
    bool affordable() const { return Check(currentPrice); }
    void B_TryToBuyPowerUp();
    // Halves the price.
    void B_ShowedVideo();

    void onEnable() override;

private:
    static bool Check(int cost);
    void BuyPowerUp(int cost, PowerUps powerUp);
    void Desactive() { buttonExit->click(); }
    void halvePrice();
    void UpdateGUIPrice() { priceOfProduct->setNumber(currentPrice); }

    Ref<PowerUp> currentPowerUp;
    int currentPrice = 0;
    bool returnNowThereIsAnEffect = false;  // the price is being halved, and nothing can be bought
};

}  // namespace vellorin
