/*
 * The panel's own active flag decides what a touch does: a shown panel is closed, and otherwise
 * the touch counts towards opening it.
 */
#include "lobby/debug_mode.h"

#include "profile/manager_sounds.h"

namespace vellorin {

void DebugMode::b_TouchingDebugMode() {
    constexpr int touchesToOpen = 5;
    if (debugPanel->activeSelf()) return DesactiveDebug();
    if (++countTouched >= touchesToOpen) ActiveDebug();
}

void DebugMode::ActiveDebug() {
    // The count restarts on opening, so five new touches are needed after a close.
    countTouched = 0;
    debugPanel->show();
    playSound(MenuSounds::closeMenu);
    buton->color = colorOnButton;
    butonNut->color = colorNutOnButton;
}

void DebugMode::DesactiveDebug() {
    playSound(MenuSounds::closeMenu);
    debugPanel->hide();
    buton->color = butonNut->color = colorOff;
}

}  // namespace vellorin
