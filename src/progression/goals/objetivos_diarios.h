// The lobby's panel of daily goals. It shows a column for each goal not collected yet and closes the gap that a
// collected one leaves. With all seven collected it counts down to their return, a wait that a VIP can cut short.
#pragma once

#include <array>
#include <vector>

#include "profile/watch.h"
#include "progression/goals/column_goal.h"
#include "progression/vip/button_vip_passport.h"

namespace vellorin {

class LobbyManager;

class ObjetivosDiarios : public Behaviour {
public:
    std::array<int, dailyGoal::count> howMuchPayGoal{500, 500, 750, 1000, 2, 50, 100};
    std::array<TypeAward, dailyGoal::count> typeAwardGoal{
        TypeAward::CoinMoney,   TypeAward::CoinMoney,   TypeAward::CoinMoney,  TypeAward::CoinMoney,
        TypeAward::CoinDiamant, TypeAward::CoinDiamant, TypeAward::CoinDiamant};
    std::array<Ref<ColumnGoal>, dailyGoal::count> columnsBkup;  // every goal's column, by its number
    std::array<Ref<Object>, dailyGoal::count> positions;        // where columns stand, from the left
    Ref<Object> board;                                          // holds both, and gives way to the countdown
    Ref<Watch> diaryBonusWatch;
    Ref<ButtonVIPPassport> buttonAdvanceTime;
    Ref<Object> effectGetChipper;  // shown when the wait is cut short

    void ActiveDiaryGoals();
    // The column at this place has been collected.
    void Pay(int item);
    void SortColumns(int firstColumn);
    void ActualizePos(int number) const;
    void UpdateAllPosition() const;
    void WatchWaitADay();
    void DiaryBonusWatch_TimeHasFinished();
    void ReloadAllGoals();
    static void CheckIfPayTheLastDiaryGoal();
    void Advance12Hours();
    void ShowVid();

    void awake() override;
    void onEnable() override;

private:
    void stopCountdown();
    void keepLobbyClockInStep() const;

    Ref<LobbyManager> lobbyManager;
    std::vector<Ref<ColumnGoal>> columns;  // those on show, from the left
};

}  // namespace vellorin
