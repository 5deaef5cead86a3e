// The two pop-ups of a bonus game: the one that starts it and the one that lists what was won. It is the behaviour of
// the object "Bonus", which lives from the award of one game to its collect.
#pragma once

#include "platform/graphics.h"

namespace vellorin {

class Bonus;

class BonusManager : public Behaviour {
public:
    Event<> BonusStart, BonusFinish;
    Ref<Label> popUpFinishCoinTotal, popUpFinishStarTotal, popUpFinishDiamantTotal;
    Ref<Object> popUpInicio;  // the start pop-up
    Ref<Object> popUpFinish;
    Ref<Bonus> bonusMain;

    void StartBonusGame() { BonusStart.raise(); }
    void FinishBonus() { BonusFinish.raise(); }

    void ShowResult(int moneyWon, int starWon, int diamonds);
    void ActivePopUpInicio() { popUpInicio->show(); }
    void DesactivePopUpInicio() { popUpInicio->hide(); }
    void ActivePopUpFinish() { popUpFinish->show(); }
    void DestroyThis() { object().destroy(); }

    void SetBonusMain(Bonus& bonus);
    Ref<Bonus> getBonus() const { return bonusMain; }
    Ref<Object> GetBackgroundGame() const;
    Ref<Object> GetTheBonusGame() const;
};

}  // namespace vellorin
