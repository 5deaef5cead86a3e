// The diamonds for a machine's first full lines bar. The amount drawn is kept until it is collected, so that a chest
// closed unpaid, which the bar owes again, pays what it showed.
#pragma once

#include "profile/machines.h"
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

    static constexpr int fewestDiamonds = 100, mostDiamonds = 124;

private:
    int countDiamantIWillPay = 0;
    Slots machine_ = Slots::None;
};

}  // namespace vellorin
