// The MAX chest, which saved spin chests fill. It appears whenever the machine's bar is full: to show how far there is
// to go, or to be collected. Each collection raises its stage, and from the third on lights a star of the bubble bonus.
#pragma once

#include <array>

#include "progression/chests/bar.h"
#include "progression/chests/bubble_bonus_manager.h"

namespace vellorin {

class MaxChest : public Behaviour {
public:
    Ref<Object> ButtonCollect;
    Ref<Object> content;                 // the incentive
    std::array<Ref<Object>, 4> message;  // of stage 1, of stage 2, and two together for stages 3 and 4
    Ref<SimpleZoomEffect> counterMAX;
    Ref<Label> textCount;
    Ref<Label> ultraMaxText;  // the pay of the top stage
    Ref<Bar> myBar;
    Ref<BubbleBonusManager> bubbleBonusManager;

    void ActiveMAXChest();
    void ShowMaxIncentive();
    void OffAllMessage();
    void OffMaxIncentive();
    void ShowButton();
    void B_Collect();
    void ReActiveMaxChestAfterStarPayed();
    // A bubble has raised the pay.
    void UpdatePriceToPay();

    void onEnable() override { revealSoon(); }

private:
    void revealSoon();
    void reveal();
    void CollectAndSaveChest();
    void showTopPay();

    bool offAll = false;
    bool revealIsDue_ = false;  // outlasts its wait, which another chest or the bonus game may cut short
    Wait reveal_;
};

}  // namespace vellorin
