/*
 * Each switch changes the profile first and then redraws from it, so the pictures follow the
 * stored state and not the touch.
 */
#include "lobby/options_menu.h"

#include "profile/scene_controller.h"
#include "profile/user_data.h"

namespace vellorin {

void OptionsMenu::start() {
    UpdateUILenguages();
    UpdateGuiMusics();
}

void OptionsMenu::UpdateUILenguages() const {
    const Idioms language = profile().currentLenguage;
    spanish.show(language == Idioms::Spanish);
    english.show(language == Idioms::English);
    portuges.show(language == Idioms::Portuges);
}

void OptionsMenu::UpdateGuiMusics() const {
    sound.show(profile().Sounds());
    music.show(profile().Music());
}

void OptionsMenu::b_OptionButton() {
    // Read before the change, since the two buttons take the panel's former state: opening hides
    // them, closing shows them.
    const bool wasOpen = object().activeSelf();
    object().setActive(!wasOpen);
    buttonExit->setActive(wasOpen);
    buttonOptions->setActive(wasOpen);
}

void OptionsMenu::b_Sound() {
    profile().OnOffSound();
    UpdateGuiMusics();
}

void OptionsMenu::b_Music() {
    profile().OnOffMusic();
    UpdateGuiMusics();
}

void OptionsMenu::choose(Idioms language) {
    // The language must be set before the scene loads, because start reads it there.
    profile().SetLenguage(language);
    SceneController::instance->ChangeScene(TheScene::SceneTheLobby);
}

}  // namespace vellorin
