/*
 * Keeps each daily goal's status as a word in the preferences, under a key made from the goal's
 * number. The writers store the word, and reads go through GetStatus, which turns it into the
 * enum. Both checks at the end stop at the first goal that fails them.
 */
#include "progression/goals/diary_goals_data.h"

#include "platform/engine.h"

namespace vellorin {

namespace {

std::string keyOf(int goal) {
    return "diaryGoal" + std::to_string(goal);
}

}  // namespace

StatusDiaryGoal DiaryGoalsData::GetStatus(int wichOne) const {
    const std::string stored = prefs().getString(keyOf(wichOne));
    if (stored == "forPay") return StatusDiaryGoal::forPay;
    if (stored == "desactivate") return StatusDiaryGoal::desactivate;
    // Any other word, or none stored yet, reads as open.
    return StatusDiaryGoal::informative;
}

void DiaryGoalsData::SaveNewGoalDone(int wichOne) {
    if (GetStatus(wichOne) != StatusDiaryGoal::desactivate) return prefs().setString(keyOf(wichOne), "forPay");
    logLine("intento volver a pagar un objetivo que ya esta pago, el objetivo numero " + std::to_string(wichOne));
}

void DiaryGoalsData::SaveGoalDesactivate(int wichOne) {
    prefs().setString(keyOf(wichOne), "desactivate");
}

void DiaryGoalsData::SaveResetGoal(int wichOne) {
    logLine("save _>" + keyOf(wichOne) + "informative");
    prefs().setString(keyOf(wichOne), "informative");
}

bool DiaryGoalsData::AllGoalsHasBeenPaid() const {
    for (int goal = 0; goal < dailyGoal::count; ++goal) {
        if (GetStatus(goal) != StatusDiaryGoal::desactivate) return false;
    }
    return true;
}

bool DiaryGoalsData::PayTheLastDiaryGoal() const {
    // Stops before goal 6, the one being earned. A goal still waiting to be collected counts here,
    // unlike in the check above.
    for (int goal = 0; goal < dailyGoal::completeAllOthers; ++goal) {
        if (GetStatus(goal) == StatusDiaryGoal::informative) return false;
    }
    return true;
}

}  // namespace vellorin
