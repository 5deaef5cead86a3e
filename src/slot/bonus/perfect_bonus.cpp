/*
 * Sets the banner's words once, and plays its fade, sounds and particles at each call of
 * ActivePerfectBonus.
 */
#include "slot/bonus/perfect_bonus.h"

#include "profile/localized.h"
#include "profile/manager_sounds.h"

namespace vellorin {

void PerfectBonus::start() {
    perfectBonusText->text = Localized{.es = "BONUS PERFECTO", .pt = "BÔNUS PERFEITO", .en = "PERFECT BONUS"}.str();
}

void PerfectBonus::ActivePerfectBonus() {
    // An earlier showing leaves the text at `end`, so the fade needs its first colour back.
    perfectBonusText->color = initial;
    tween(perfectBonusText->object()).colorTo(end, 1s);
    playSound(GameSounds::exploBigWin);
    playSound(GameSounds::aplause);
    myParticleEffect->show();
    object().show();
}

}  // namespace vellorin
