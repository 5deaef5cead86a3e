/*
 * Draws one goal's column and pays its reward. SetGoal and myStatus must be set before Initiate,
 * which reads them to choose between the open look and the collect button.
 */
#include "progression/goals/column_goal.h"

#include "profile/user_data.h"
#include "progression/goals/objetivos_diarios.h"

namespace vellorin {

void ColumnGoal::SetGoal(std::string description, TypeAward typeAward, int howMuchPay) {
    myDescription = std::move(description);
    myTypeAward = typeAward;
    howMuchAward = howMuchPay;
}

void ColumnGoal::Initiate() const {
    const bool done = myStatus == StatusDiaryGoal::forPay;
    expicationGoal->text = myDescription;
    simbolOk->setActive(done);
    button->setActive(done);
    showReward(open, !done);
    showReward(reclaim, done);
}

// Both labels receive the amount, and the parent of each is switched so that only the one of the
// goal's currency appears: a coin goal hides the diamond side.
void ColumnGoal::showReward(const Reward& reward, bool shown) const {
    for (const auto& [kind, label] :
         {std::pair{TypeAward::CoinMoney, reward.textCoin}, std::pair{TypeAward::CoinDiamant, reward.textDiamant}}) {
        label->setNumber(howMuchAward);
        label->object().parent()->setActive(shown && kind == myTypeAward);
    }
}

void ColumnGoal::B_Pay() {
    // The profile's status decides here, while myStatus only drives the display.
    if (profile().GetStatusGoal(ID) != StatusDiaryGoal::forPay) return;
    // The goal is closed before the reward is credited, and the panel hears of it last, by the
    // column's position.
    profile().DesactiveGoal(ID);
    UserData::analytics.DailyGolasCobrado(std::to_string(ID));
    if (myTypeAward == TypeAward::CoinMoney) profile().AddMoney(howMuchAward);
    if (myTypeAward == TypeAward::CoinDiamant) profile().AddDiamond(howMuchAward);
    objetivosDiarios->Pay(myPosition);
}

void ColumnGoal::B_ActualizePosition() const {
    objetivosDiarios->ActualizePos(myPosition);
}

// Stops the mover and any running tween, so that neither goes on moving a column that has been
// reset.
void ColumnGoal::ResetGoal() {
    button->hide();
    mover->disable();
    tween().kill();
}

}  // namespace vellorin
