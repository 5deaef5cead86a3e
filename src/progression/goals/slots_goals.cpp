/*
 * Shows one machine's goals at a time and pays out the complete ones. Set chooses the page and has
 * each row load its status and progress and then dress itself to match. Collecting stores the new
 * status, pays the diamonds and hides the row.
 */
#include "progression/goals/slots_goals.h"

#include "lobby/lobby_manager.h"
#include "profile/manager_sounds.h"
#include "profile/user_data.h"

namespace vellorin {

void SlotsGoals::Set(int currentPage) {
    // Paging past either end stays on the first or last machine.
    m_currentPage = std::clamp(currentPage, 0, machineCount - 1);
    currentSlot->picture = slotsTextures[m_currentPage];
    for (const auto& row : slotGoals) {
        // Must precede ConfigureGoal, which loads the goal of this page.
        row->currentPage = m_currentPage;
        row->ConfigureGoal(*this);
    }
    pageShown.raise(m_currentPage);
}

void SlotGoal::ConfigureGoal(SlotsGoals& slotGoals) {
    slotsGoalsManager = slotGoals;
    LoadData();
    showProgress(howManyDone);
    goalCount->setNumber(totalGoalForDone);
    goalCountDiamonds->setNumber(howMuch);
    buttonCountDiamonds->setNumber(howMuch);
    // Rows are reused from page to page, so the tick and button of the previous machine are
    // cleared first. The status then shows or hides the whole row.
    tilde->hide();
    buttonCollect->hide();

    if (myCurrentStatus == machineGoal::counting) SetInformative();
    if (myCurrentStatus == machineGoal::complete) SetForPay();
    if (myCurrentStatus == machineGoal::collected) SetDesactive();
    if (myCurrentStatus == "alreadyBeenPaid") SetHasAlreadyBeenPaid();
}

void SlotGoal::LoadData() {
    const SlotGoalsData& goals = *profile().slotGoals;
    myCurrentStatus = goals.status(id, currentPage);
    howManyDone = goals.progress(id, currentPage);
    // The last goal's completion is worked out on each load and not stored. Its stored status
    // stays at counting until the reward is collected.
    if (id == machineGoal::completeAllOthers && myCurrentStatus == machineGoal::counting &&
        goals.AllGoalsHasBeenPaid(currentPage)) {
        myCurrentStatus = machineGoal::complete;
    }
}

void SlotGoal::SetForPay() const {
    // The stored progress went back to 0 on completion, so the full count is shown in its place.
    showProgress(machineGoal::timesNeeded);
    tilde->show();
    buttonCollect->show();
    object().show();
}

void SlotGoal::showProgress(int times) const {
    youhave->setNumber(times);
    // The cast avoids integer division: 3 of 4 fills 0.75, where whole numbers would give 0.
    progressFill->fillAmount = std::clamp(static_cast<float>(times) / machineGoal::timesNeeded, 0.f, 1.f);
}

void SlotGoal::B_CollectPay() const {
    profile().slotGoals->SaveGoalDesactivate(id, currentPage);
    UserData::analytics.SlotGolasCobrado(id, currentPage);
    profile().AddDiamond(howMuch);
    playSound(MenuSounds::payGoalsAward);
    slotsGoalsManager->lobby->UpdateAllBarsGui();
    // Hides the row together with its button, so the reward cannot be collected again from here.
    SetDesactive();
}

}  // namespace vellorin
