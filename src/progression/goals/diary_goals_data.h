// Stores how far each of the seven daily goals has come: open, done and waiting to be collected, or collected.
#pragma once

#include "platform/behaviour.h"

namespace vellorin {

namespace dailyGoal {
inline constexpr int raiseLevel = 0;
inline constexpr int completeSpinChest = 1;
inline constexpr int sendToWork = 2;
inline constexpr int buyLine = 3;
inline constexpr int buyPowerUp = 4;
inline constexpr int completeTenSpinChests = 5;
inline constexpr int completeAllOthers = 6;
inline constexpr int count = 7;

inline constexpr int spinChestsNeeded = 10;
}  // namespace dailyGoal

// Open, done, collected.
enum class StatusDiaryGoal { informative, forPay, desactivate };

class DiaryGoalsData : public Behaviour {
public:
    StatusDiaryGoal GetStatus(int wichOne) const;
    // A goal that was collected stays collected.
    void SaveNewGoalDone(int wichOne);
    void SaveGoalDesactivate(int wichOne);
    void SaveResetGoal(int wichOne);
    bool AllGoalsHasBeenPaid() const;
    // Whether the last goal is earned: none of the others is still open.
    bool PayTheLastDiaryGoal() const;
};

}  // namespace vellorin
