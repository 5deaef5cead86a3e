// The pop-up that sells one payline for a line point and a price in coins. It previews the line's shape, and halves
// the price for a holder of the VIP passport who asks. Lines are given by their row in the lines panel.
#pragma once

#include <vector>

#include "presentation/informative_bar.h"
#include "progression/lines/manager_new_lines.h"
#include "progression/vip/half_price_pop_up.h"
#include "slot/awards/draw_matrix_line.h"

namespace vellorin {

class PopUpBuyLine : public HalfPricePopUp {
public:
    std::vector<int> allPrice;  // of each row that is on sale
    Ref<DrawMatrixLine> myDrawLine;
    Ref<Label> lineName;
    Ref<ManagerNewLines> managerNewLines;
    Ref<InformativeBar> informativeBarCoins;
    Ref<Object> handTutoPrev, handTutoThis;  // at the add button, and at the buy button

    void onEnable() override;

    void ActivePopUpBuy(int line);
    void B_TryToBuyTheLine();
    // Asks for the half price.
    void B_ShowedVideo();
    bool Check(int cost) const { return profile().CanIRest(cost); }

private:
    int currentLine = 0;
};

}  // namespace vellorin
