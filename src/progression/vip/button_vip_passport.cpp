/*
 * Plays the approval or refusal of a passport control, with the sound chosen by myZone. A refusal
 * swaps the caption and fades the picture in for a second; FinishEffectNoHay then restores the
 * caption while the picture fades out.
 */
#include "progression/vip/button_vip_passport.h"

#include "profile/manager_sounds.h"
#include "profile/user_data.h"

namespace vellorin {

void ButtonVIPPassport::onEnable() {
    handTuto->setActive(profile().VIPPasaporte());
}

void ButtonVIPPassport::ShootEffectYes() const {
    myZone == Zone::lobby ? playSound(MenuSounds::confirmButton) : playSound(GameSounds::vipPassportUse);
}

void ButtonVIPPassport::ShootEffectITCanT() {
    myZone == Zone::lobby ? playSound(MenuSounds::itCanNot) : playSound(GameSounds::itCanNot);
    showRefusalCaption(true);
    // Drops a fade left from an earlier refusal, so two do not compete for the same picture.
    tween(*m_canvasGroupImageEffect).kill();
    tween(*m_canvasGroupImageEffect).fadeTo(1, 1s).onComplete([this] { FinishEffectNoHay(); });
}

void ButtonVIPPassport::FinishEffectNoHay() {
    tween(*m_canvasGroupImageEffect).fadeTo(0, 1s);
    showRefusalCaption(false);
}

void ButtonVIPPassport::showRefusalCaption(bool refusing) const {
    textButton[0]->setActive(!refusing);
    textButton[1]->setActive(refusing);
}

}  // namespace vellorin
