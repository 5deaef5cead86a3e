// The diamonds for a machine's first full lines bar.
#pragma once

#include "progression/chests/chest_screen.h"
#include "progression/chests/prize_card.h"

namespace vellorin {

class LineChest : public ChestScreen {
public:
    Ref<PrizeCard> prize;
    Ref<Label> textMeshResultDiamant;  // the amount alone
    Ref<Label> title;

    void PlaySoundOpenChest();
    void Collect();

    void start() override;

private:
    int countDiamantIWillPay = 0;
};

}  // namespace vellorin
