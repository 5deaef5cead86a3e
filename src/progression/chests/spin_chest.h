// The reward for a full spin-points bar, paid in the lobby: stars, coins, diamonds and a character card, all multiplied
// by the number of chests that the player has saved. In the first eight sessions it also climbs the session ladder.
// What it deals is kept until it is collected, so that a chest closed unpaid opens again the same.
#pragma once

#include "presentation/color_effects.h"
#include "progression/chests/dealt_chests.h"
#include "progression/chests/stepped_chest.h"

namespace vellorin {

class SpinChest : public SteppedChest {
public:
    static constexpr int MaxAwards = 4;

    Ref<Label> textcountAwards;
    Ref<EffectImageSimple> effectLevelUp;

    void PlaySoundOpenChest();
    void B_PlaySoundShowCard();
    void SetTitleCharacter();
    void Collect();

    void awake() override;

    // The saved chests that the spin chest kept unpaid stands for, as it will open; 0 when none is kept. They are
    // spoken for from the frame that it was first shown: chests saved after it wait for the next spin chest, and only
    // those count toward the MAX chest.
    static int chestsSpokenFor();

private:
    static bool silverDue();
    static dealt::SpinChestDeal draw(bool silver);
    static bool couldDraw(const dealt::SpinChestDeal& deal);
    void showLevelUp();

    int howCharactersPay = 1;  // the chests that this one stands for
    bool dealtSilver_ = false;
};

}  // namespace vellorin
