// The lobby's carousel: one page for each machine, the focused tile in the middle and its neighbours smaller at its
// sides. The page decides which machine the profile has in focus. It opens on the machine last entered.
#pragma once

#include <array>
#include <vector>

#include "progression/goals/slots_goals.h"
#include "progression/machines/level_up.h"

namespace vellorin {

class ManagerLevelsMovement : public Behaviour {
public:
    std::vector<Ref<LevelUp>> scriptLevels;  // one for each machine; the first three stand at the three sizes
    std::array<Vec3, 5> positions;           // in the tiles' parent, left to right
    int page = 0;
    Ref<Object> buttonLeft, buttonRight;
    Ref<Object> handTuto;
    Ref<Object> soonMore;  // the sign after the last machine
    Ref<SlotsGoals> slotGoals;

    void B_GoRight() { turnTo(page + 1); }
    void B_GoLeft() { turnTo(page - 1); }
    // From the switch, shows and hides the neighbours by turns; otherwise shows them.
    void B_SelectSlots(bool fromButton);
    void CheckAndUpdateButtonLevelUpAllSlots();

    // Not `start`: the lobby's first hint already asks which machine is in focus.
    void awake() override;

private:
    void turnTo(int newPage);
    void layOut(bool isSet);
    void UpdateCurrentSlot() const;
    void ActiveAllSlots();
    void DesactiveAllSlots();
    void showTiles(int reach);

    std::array<Vec3, 3> orignalScale;  // by distance from the page
};

}  // namespace vellorin
