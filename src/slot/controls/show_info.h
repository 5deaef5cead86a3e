// The choice of the bet, and the screen that shows what each symbol pays at it. The higher bets are locked until the
// machine reaches their level.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "slot/bets.h"
#include "slot/controls/two_state_face.h"

namespace vellorin {

class ShowInfo : public Behaviour {
public:
    struct BetStep {
        TwoStateFace face;  // of its button on the status bar; grey while it is locked
        Ref<Object> padlock;
        TwoStateFace tab;  // on the screen: shows the pays at this bet
    };
    // Shows what a run of `count` pays.
    struct PayLabel {
        std::string_view symbol;
        int count;
        Ref<Label> label;
    };

    Ref<Object> screen;
    std::array<BetStep, bets.size()> buttons;  // in the order of `bets`
    std::vector<PayLabel> payLabels;
    Ref<Label> currentLevelText;
    TwoStateFace autoSpinButton, touchEffectButton;

    // Unlocks the bets that the machine's level allows.
    void EnableButtons();
    bool isOpen(std::size_t step) const;
    // Chooses a bet ("bit") by its multiplier, or refuses a locked one.
    void ChangeBit(int multiplo);

    void openScreen();
    // Writes the paytable for a multiplier.
    void b_Button(int multiplo);

    void B_SetTextureAutoSpin();
    // Shows the touch-effect button pressed for a second.
    void EffectAutoTouchSpin();

private:
    void SetBet(int multiplo);
    void WaitAndChangeTextureAutoSpin();

    int currentLevel = 0;
};

}  // namespace vellorin
