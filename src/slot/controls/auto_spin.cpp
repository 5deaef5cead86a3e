/*
 * Schedules spins one wait at a time. TouchButtonAutoSpin starts the chain and DoAutoSpin
 * continues it after a spin; both go through DoSpin, which reads the switch in the profile again
 * when the wait ends.
 */
#include "slot/controls/auto_spin.h"

#include "profile/manager_sounds.h"
#include "profile/user_data.h"
#include "slot/spin.h"

namespace vellorin {

void AutoSpin::start() {
    SetTextureAutoSpin(profile().AutoSpin());
}

void AutoSpin::TouchButtonAutoSpin() {
    const bool on = !profile().AutoSpin();
    profile().SetAutoSpin(on);
    playSound(GameSounds::turnThePage);
    if (on && !profile().Spining()) DoSpin();
    SetTextureAutoSpin(on);
}

void AutoSpin::DoAutoSpin() {
    if (!profile().AutoSpin()) return;
    DoSpin();
    buttonSpin.show(true);
    after(0.5s, [this] { buttonSpin.show(false); });
}

void AutoSpin::CancelAutoSpin() {
    profile().SetAutoSpin(false);
    SetTextureAutoSpin(false);
}

void AutoSpin::DoSpin() {
    // Dropping the earlier wait keeps one spin pending, however often the button is touched.
    waitingSpin_.cancel();
    waitingSpin_ = after(timeAutoSpin, [this] {
        if (!profile().AutoSpin()) return;
        spin->B_ActiveRow(true, false);
        UserData::analytics.AutoSpin();
    });
}

}  // namespace vellorin
