/*
 * Draws the card from the profile and moves the passport on by one step whenever the countdown
 * ends. The end of a period leads through EmpityVipPasaporte to Check, which subscribes again if a
 * passport remains.
 */
#include "progression/vip/vip_passport_card.h"

#include "profile/user_data.h"

namespace vellorin {

void VipPassportCard::Check(bool withResetWatch) {
    const bool active = profile().VIPPasaporte();
    VipPassportWatch->freeVipPassport = profile().VipPassportFree10Minutes();
    if (active) {
        const int days = profile().VIPPassportDays();
        daysText->text = std::to_string(days) + " D";
        daysText->object().setActive(days >= 1);
        VipPassportWatch->StartWatch(watchName::vipPassport);
        // Check can run many times; leaving first keeps one subscription, so a period's end is
        // handled once.
        VipPassportWatch->TimeHasFinished.leave(*this);
        VipPassportWatch->TimeHasFinished.subscribe(*this, &VipPassportCard::DiaryBonusWatch_TimeHasFinished);
        VipPassportWatch->object().show();
    }
    cardVipPassport->setActive(active);
    if (withResetWatch) ReInit(0.3s);
}

void VipPassportCard::DiaryBonusWatch_TimeHasFinished() {
    VipPassportWatch->TimeHasFinished.leave(*this);
    EmpityVipPasaporte();
    // Hidden after Check, which may have just shown it; ReInit shows and enables it 0.3 s later.
    VipPassportWatch->object().hide();
}

void VipPassportCard::EmpityVipPasaporte() {
    // The trial goes first, then a paid day; the passport itself ends only when a period runs out
    // with no days left.
    if (profile().VipPassportFree10Minutes()) {
        profile().VipPassportFreeEmpity();
    } else if (profile().VIPPassportDays() > 0) {
        profile().VipPassportRestADay();
    } else {
        profile().VipPassportEmpity();
    }
    Check(true);
}

void VipPassportCard::ReInit(Seconds waitTime) {
    after(waitTime, [this] {
        VipPassportWatch->object().show();
        VipPassportWatch->enable();
    });
}

}  // namespace vellorin
