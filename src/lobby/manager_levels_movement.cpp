/*
 * Keeps a page number and derives the rest from it: the machine in focus, each tile's place and
 * size, and which tiles and arrows show. Opening sets the tiles in place at once, while a turn
 * moves them there.
 */
#include "lobby/manager_levels_movement.h"

#include <algorithm>
#include <cstdlib>

#include "lobby/lobby_keys.h"
#include "profile/user_data.h"

namespace vellorin {

void ManagerLevelsMovement::awake() {
    for (std::size_t grade = 0; grade < orignalScale.size(); ++grade) {
        // The sizes must be read before layOut changes them.
        orignalScale[grade] = scriptLevels[grade]->object().scale;
    }
    // If no machine was entered before, the page keeps its preset value.
    if (isMachine(profile().prevSlot)) page = static_cast<int>(machineIndex(profile().prevSlot));
    UpdateCurrentSlot();
    layOut(true);
    B_SelectSlots(false);
    slotGoals->Set(page);
}

void ManagerLevelsMovement::turnTo(int newPage) {
    // The ends do not wrap: a turn past them changes nothing.
    if (newPage < 0 || newPage >= machineCount) return;
    page = newPage;
    UpdateCurrentSlot();
    ActiveAllSlots();
    layOut(false);
}

void ManagerLevelsMovement::UpdateCurrentSlot() const {
    profile().currentSlot = machines[static_cast<std::size_t>(page)].slot;
}

// Tiles further off than the outer places wait on those, so that they always come in from the side.
void ManagerLevelsMovement::layOut(bool isSet) {
    for (int index = 0; const auto& tile : scriptLevels) {
        // With page 1, tile 0 gets side -1, place 1 and size 1; tile 4 is 3 away, so it is held to
        // side 2, place 4 and size 2.
        const int side = std::clamp(index++ - page, -2, 2);
        const Vec3 place = positions[static_cast<std::size_t>(side + 2)];
        const Vec3 size = orignalScale[static_cast<std::size_t>(std::abs(side))];
        // A quick second turn would otherwise leave two movements pulling at the same tile.
        tween(tile->object()).kill();
        if (isSet) {
            tile->object().position = place;
            tile->object().scale = size;
        } else {
            tween(tile->object()).moveLocalTo(place, 0.5s).ease(Ease::OutBack);
            tween(tile->object()).scaleTo(size, 0.5s).ease(Ease::OutBack);
        }
        tile->setMain(side == 0);
        if (side == 0) tile->object().setSiblingIndex(scriptLevels.size() - 1);
    }
}

void ManagerLevelsMovement::B_SelectSlots(bool fromButton) {
    if (!fromButton) return ActiveAllSlots();
    const bool show = keys::neighboursShown.get() == 0;
    show ? ActiveAllSlots() : DesactiveAllSlots();
    keys::neighboursShown.set(show ? 1 : 0);
    if (profile().CurrentSession() == Session::Session3) handTuto->show();
}

void ManagerLevelsMovement::ActiveAllSlots() {
    showTiles(1);
}

void ManagerLevelsMovement::DesactiveAllSlots() {
    showTiles(0);
}

// Reach 0 leaves the focused tile alone, without arrows; reach 1 adds its direct neighbours, so
// page 0 shows tiles 0 and 1.
void ManagerLevelsMovement::showTiles(int reach) {
    for (int index = 0; const auto& tile : scriptLevels) tile->object().setActive(std::abs(index++ - page) <= reach);
    buttonLeft->setActive(reach > 0);
    buttonRight->setActive(reach > 0);
    soonMore->setActive(reach > 0 && page == machineCount - 1);
}

void ManagerLevelsMovement::CheckAndUpdateButtonLevelUpAllSlots() {
    for (const auto& tile : scriptLevels) {
        if (!tile->isMain()) tile->Check();
    }
}

}  // namespace vellorin
