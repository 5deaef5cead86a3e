/*
 * Counts occurrences for each machine goal and moves its status from counting to complete to
 * collected. Status and progress are stored apart, under keys that differ in their first letter:
 * goal 3 on page 2 uses "Spage2slotGoal3" and "Ipage2slotGoal3".
 */
#include "progression/goals/slot_goals_data.h"

#include "profile/stored.h"

namespace vellorin {

namespace {

std::string statusKey(int id, int page) {
    return "Spage" + std::to_string(page) + "slotGoal" + std::to_string(id);
}

std::string progressKey(int id, int page) {
    return "Ipage" + std::to_string(page) + "slotGoal" + std::to_string(id);
}

}  // namespace

std::string SlotGoalsData::status(int id, int page) const {
    return prefs().getString(statusKey(id, page), machineGoal::counting);
}

int SlotGoalsData::progress(int id, int page) const {
    return prefs().getInt(progressKey(id, page));
}

void SlotGoalsData::SaveNewGoalDone(int id, int page) {
    if (status(id, page) != machineGoal::counting) return;
    const int times = saturatingAdd(progress(id, page), 1);
    const bool complete = times >= machineGoal::timesNeeded;
    // The fourth occurrence stores 0 instead of 4, so a complete goal reads as no progress and its
    // status has to be asked first. Later occurrences are turned away above.
    prefs().setInt(progressKey(id, page), complete ? 0 : times);
    if (complete) prefs().setString(statusKey(id, page), machineGoal::complete);
}

void SlotGoalsData::SaveGoalDesactivate(int id, int page) {
    prefs().setString(statusKey(id, page), machineGoal::collected);
}

bool SlotGoalsData::AllGoalsHasBeenPaid(int page) const {
    for (int id = 0; id < machineGoal::count; ++id) {
        // The last goal is left out, as it depends on this very answer.
        if (id != machineGoal::completeAllOthers && status(id, page) == machineGoal::counting) return false;
    }
    return true;
}

}  // namespace vellorin
