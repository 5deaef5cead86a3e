// One daily goal's column in the panel: what has to be done, its reward, and the control that collects it.
#pragma once

#include <string>

#include "platform/graphics.h"
#include "presentation/movers.h"
#include "progression/chests/chests.h"
#include "progression/goals/diary_goals_data.h"

namespace vellorin {

class ObjetivosDiarios;

class ColumnGoal : public Behaviour {
public:
    // The two ways in which a reward can be shown, each a label beside its icon.
    struct Reward {
        Ref<Label> textCoin, textDiamant;
    };

    int ID = 0;
    Ref<ObjetivosDiarios> objetivosDiarios;
    Ref<Object> button;    // collects
    Ref<Object> simbolOk;  // the tick
    Ref<Label> expicationGoal;
    Reward open, reclaim;  // while the goal is open, and on the button
    Ref<SimpleMove> mover;
    StatusDiaryGoal myStatus = StatusDiaryGoal::informative;

    void SetGoal(std::string description, TypeAward typeAward, int howMuchPay);
    void Initiate() const;
    void B_Pay();
    // Aims the mover one place to the left.
    void B_ActualizePosition() const;
    void UpdatePosition(int newPosition) { myPosition = newPosition; }
    void GoalTurnOff() const { object().hide(); }
    void ResetGoal();

    void onDisable() override { mover->disable(); }

private:
    void showReward(const Reward& reward, bool shown) const;

    int myPosition = 0;  // among the columns on show
    std::string myDescription;
    TypeAward myTypeAward = TypeAward::CoinMoney;
    int howMuchAward = 0;
};

}  // namespace vellorin
