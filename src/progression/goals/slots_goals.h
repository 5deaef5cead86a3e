// The lobby's panel of machine goals, which pages through the machines, and its rows, one for each goal. A complete
// goal pays its diamonds once and then leaves the page for good.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/graphics.h"
#include "profile/machines.h"
#include "progression/goals/slot_goals_data.h"

namespace vellorin {

class LobbyManager;
class SlotsGoals;

class SlotGoal : public Behaviour {
public:
    int id = 0;
    int howMuch = 500;                                // diamonds
    int totalGoalForDone = machineGoal::timesNeeded;  // only shown
    int currentPage = 0;

    Ref<Label> youhave, goalCount;  // times done, and needed
    Ref<Image> progressFill;
    Ref<Label> goalCountDiamonds, buttonCountDiamonds;  // the reward on the row, and on its button
    Ref<Object> tilde;                                  // the tick
    Ref<Object> buttonCollect;

    void ConfigureGoal(SlotsGoals& slotGoals);
    void LoadData();
    void SetInformative() const { object().show(); }
    void SetForPay() const;
    void SetHasAlreadyBeenPaid() const { SetDesactive(); }
    void SetDesactive() const { object().hide(); }
    void B_CollectPay() const;

private:
    void showProgress(int times) const;

    Ref<SlotsGoals> slotsGoalsManager;
    std::string myCurrentStatus;
    int howManyDone = 0;
};

class SlotsGoals : public Behaviour {
public:
    Ref<Image> currentSlot;  // the picture of the page's machine
    std::array<Picture, machineCount> slotsTextures;
    std::vector<Ref<SlotGoal>> slotGoals;
    Ref<LobbyManager> lobby;
    int m_currentPage = 0;
    Event<int> pageShown;

    void Set(int currentPage);
    void B_GoRight() { Set(m_currentPage + 1); }
    void B_GoLeft() { Set(m_currentPage - 1); }

    void onEnable() override { Set(m_currentPage); }
};

}  // namespace vellorin
