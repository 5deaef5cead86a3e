// Stores the six goals of each machine, one page to a machine. Five count something that happens in the machine and
// need it four times; the other is complete when those five are. Nothing ever resets them.
#pragma once

#include <string>
#include <string_view>

#include "platform/behaviour.h"

namespace vellorin {

namespace machineGoal {
inline constexpr int fantasticWin = 0;
inline constexpr int bigWin = 1;
inline constexpr int awesomeWin = 2;
inline constexpr int hugeWin = 3;
inline constexpr int completeAllOthers = 4;
inline constexpr int perfectBonus = 5;
inline constexpr int count = 6;

inline constexpr int timesNeeded = 4;

// The stored statuses.
inline constexpr std::string_view counting = "informative";
inline constexpr std::string_view complete = "forPay";
inline constexpr std::string_view collected = "desactive";
}  // namespace machineGoal

class SlotGoalsData : public Behaviour {
public:
    std::string status(int id, int page) const;
    int progress(int id, int page) const;

    // Counts one occurrence.
    void SaveNewGoalDone(int id, int page);
    void SaveGoalDesactivate(int id, int page);
    std::string GetStatusLastGoal(int page) const { return status(machineGoal::completeAllOthers, page); }
    // Whether the five counted goals are all complete or collected.
    bool AllGoalsHasBeenPaid(int page) const;
};

}  // namespace vellorin
