// The lobby's VIP card. It shows the days left and uses them up, one for each period of its countdown. A free trial
// lasts one short period, which costs a paid passport beneath it nothing.
#pragma once

#include "profile/watch.h"

namespace vellorin {

class VipPassportCard : public Behaviour {
public:
    Ref<Label> daysText;
    Ref<Watch> VipPassportWatch;
    Ref<Object> cardVipPassport;  // below this behaviour's object, which stays shown without a passport

    void Check(bool withResetWatch);
    void DiaryBonusWatch_TimeHasFinished();
    // Ends the trial, or uses up one day.
    void EmpityVipPasaporte();
    // A countdown switches itself off after telling of its end, so the next period has to be switched on later.
    void ReInit(Seconds waitTime);

    void onEnable() override { Check(false); }
};

}  // namespace vellorin
