/*
 * Keeps the button in step with the stored number of boosters and spends one per touch.
 */
#include "progression/characters/level_booster_character.h"

#include "profile/manager_sounds.h"
#include "profile/user_data.h"

namespace vellorin {

void LevelBoosterCharacter::Check() {
    currentBoosters = profile().CountBoosterLevelCharacter();
    countBooster->setNumber(currentBoosters);
    currentBoosters > 0 ? EnableButton() : DisableButton();
}

void LevelBoosterCharacter::TouchButton() {
    if (currentBoosters <= 0) {
        playSound(MenuSounds::itCanNot);
        popUpExplicativo->show();
        return;
    }
    profile().SetCountBoosterLevelCharacter(currentBoosters - 1);
    // Reads the count back after it is stored, so spending the last booster turns the button grey
    // and the next touch opens the explanation.
    Check();
    selectCharacters->LevelUpAtTheMoment();
}

void LevelBoosterCharacter::showUsable(bool usable) const {
    buttonMoreLevelOn->setActive(usable);
    buttonMoreLevelOff->setActive(!usable);
}

}  // namespace vellorin
