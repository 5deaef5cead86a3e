// The profile's operations on each machine's progress.
#include "profile/user_data.h"

namespace vellorin {

namespace {

using keys::Machine;

// Taken from the type, so the bounds checks below follow the size of BoughtLines.
constexpr int lineFlagCount = std::tuple_size_v<BoughtLines>;

}  // namespace

int UserData::GetMyLevel(Slots slots) const {
    return AllLevelsInfo->get(slots, &Machine::level);
}

void UserData::LevelUpSlot(Slots current) {
    AllLevelsInfo->add(current, &Machine::level, 1);
    // The level is read back after the increase, so the report carries the level reached, not the
    // one left.
    analytics.LevelUp(nameOf(current), std::to_string(GetMyLevel(current)));
}

int UserData::GetMyLinePoints() const {
    return AllLevelsInfo->get(currentSlot, &Machine::linePoints);
}

// Also makes this machine the current one, which GetMyLinePoints and DescountLinePoints then work
// on.
void UserData::AddLinePoints(Slots currentSlotTheLobby) {
    currentSlot = currentSlotTheLobby;
    AllLevelsInfo->add(currentSlot, &Machine::linePoints, 1);
}

void UserData::DescountLinePoints() {
    AllLevelsInfo->add(currentSlot, &Machine::linePoints, -1);
}

int UserData::GetBarLineCount() const {
    return AllLevelsInfo->get(currentSlot, &Machine::barLine);
}

void UserData::AddBarLine() {
    AllLevelsInfo->add(currentSlot, &Machine::barLine, 1);
}

// Only an exact match counts as full, so this has to run after each pearl added, before the next
// one. A full bar is emptied and adds one reward to the same machine.
bool UserData::CheckAndResetBarLine() {
    if (GetBarLineCount() != pearlsInFullBar) return false;
    AllLevelsInfo->set(currentSlot, &Machine::barLine, 0);
    AddTotalRewardLinePoints(currentSlot);
    return true;
}

int UserData::GetTotalRewardBarLineCount() const {
    return AllLevelsInfo->get(currentSlot, &Machine::lineBarRewards);
}

void UserData::AddTotalRewardLinePoints(Slots currentSlotTheLobby) {
    currentSlot = currentSlotTheLobby;
    AllLevelsInfo->add(currentSlot, &Machine::lineBarRewards, 1);
}

int UserData::GetDobleBonusPoints() const {
    return AllLevelsInfo->get(currentSlot, &Machine::dobleBonus);
}

// Replaces the stored value and does not add to it: 5 after 3 leaves 5.
void UserData::AddDobleBonusPoints(int value) {
    AllLevelsInfo->set(currentSlot, &Machine::dobleBonus, value);
}

// Here lines count from the very first flag. A number out of range returns before focusOn, so the
// current machine stays as it was.
bool UserData::GetMyLineLevel(int numberOfTheLine, Slots slots) {
    if (numberOfTheLine < 0 || numberOfTheLine >= lineFlagCount) return false;
    focusOn(slots);
    return isMachine(currentSlot) && GetMyLinesWinners()[static_cast<std::size_t>(numberOfTheLine)];
}

void UserData::SaveNewLineInSlot(int numberOfTheLine, Slots slots) {
    focusOn(slots);
    if (numberOfTheLine < 0 || numberOfTheLine >= lineFlagCount - firstLineOnSale) return;
    BoughtLines bought = GetMyLinesWinners();
    // Line numbers here count from the first line on sale, so 0 sets the flag at firstLineOnSale.
    // GetMyLineLevel needs that offset included to read the same flag.
    bought[static_cast<std::size_t>(firstLineOnSale + numberOfTheLine)] = true;
    AllLevelsInfo->saveLines(currentSlot, bought);
}

// Slots::None stands for the machine already current.
void UserData::focusOn(Slots machine) {
    if (machine != Slots::None) currentSlot = machine;
}

}  // namespace vellorin
