// The button on a card's sheet that spends a level booster on it, or explains boosters when none is left.
#pragma once

#include "progression/characters/select_characters.h"

namespace vellorin {

class LevelBoosterCharacter : public Behaviour {
public:
    Ref<Object> buttonMoreLevelOn, buttonMoreLevelOff;  // the usable look and the grey one
    Ref<Label> countBooster;
    Ref<SelectCharacters> selectCharacters;
    Ref<Object> popUpExplicativo;  // the explanation

    void Check();
    void TouchButton();
    void EnableButton() const { showUsable(true); }
    void DisableButton() const { showUsable(false); }

    void onEnable() override { Check(); }

private:
    void showUsable(bool usable) const;

    int currentBoosters = 0;
};

}  // namespace vellorin
