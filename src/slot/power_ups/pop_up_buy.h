// The pop-up that refills an empty power-up for diamonds.
#pragma once

#include <map>

#include "platform/touch.h"
#include "presentation/informative_bar.h"
#include "progression/vip/half_price_pop_up.h"
#include "slot/power_ups/power_up.h"

namespace vellorin {

class PopUpBuy : public HalfPricePopUp {
public:
    Ref<Label> descriptionOfProduct;
    std::map<PowerUps, Ref<Object>> products;  // their pictures
    Ref<Button> buttonExit;
    Ref<InformativeBar> informativeBar;  // the player's diamonds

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

    Ref<PowerUp> currentPowerUp;
};

}  // namespace vellorin
