// The pop-up that sells one payline for a line point and a price in coins. It previews the line's shape, and halves
// the price for a holder of the VIP passport who asks. Lines are given by their row in the lines panel.
#pragma once

#include <vector>

#include "presentation/informative_bar.h"
#include "progression/lines/manager_new_lines.h"
#include "progression/vip/button_vip_passport.h"
#include "slot/awards/draw_matrix_line.h"

namespace vellorin {

class PopUpBuyLine : public Behaviour {
public:
    std::vector<int> allPrice;  // of each row that is on sale
    Ref<DrawMatrixLine> myDrawLine;
    Ref<Label> lineName, myPriceText;
    Ref<ManagerNewLines> managerNewLines;
    Ref<InformativeBar> informativeBarCoins;
    Ref<ButtonVIPPassport> buttonShowAd;     // the half-price control
    Ref<Object> efect2D;                     // shown when the price has been halved
    Ref<Object> handTutoPrev, handTutoThis;  // at the add button, and at the buy button

    void onEnable() override;
    void onDisable() override;

    void ActivePopUpBuy(int line);
    void B_TryToBuyTheLine();
    // Asks for the half price.
    void B_ShowedVideo();
    bool Check(int cost) const { return profile().CanIRest(cost); }

private:
    void UpdateGUIPrice() { myPriceText->setNumber(currentPrice); }
    void FinishEffect();

    int currentLine = 0;
    int currentPrice = 0;
    bool returnNowThereIsAnEffect = false;  // the price is being halved
};

}  // namespace vellorin
