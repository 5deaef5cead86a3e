/*
 * Shows the main character and runs its three timed behaviours: revealing power-ups, talking and
 * posing. Lines of chat reach the balloon through say(), either at once or after a wait, and
 * OffChat() fades it out. Poses go through strikePose(), which also starts a short hold during
 * which further changes are ignored.
 */
#include "progression/characters/character_main_card.h"

#include <algorithm>
#include <utility>

#include "profile/manager_sounds.h"
#include "profile/user_data.h"
#include "slot/power_ups/power_up.h"

namespace vellorin {
namespace {

constexpr std::size_t celebratingPose = 2;
// Podiums follow the three medals, so gold, quality 2, has its medal at 2 and its podium at 5.
constexpr std::size_t firstPodium = 3;
constexpr int lastSpinWithoutPowerUps = 6;  // of the first session; until then it is the lesson that reveals them

}  // namespace

void CharacterMainCard::SetMyIdentity(const CardIdentity& identity) {
    CharacterCard::SetMyIdentity(identity);
    if (m_mainImage) imagenDelPersonaje->showAtNativeSize(m_mainImage);
    if (m_positionMainImage2 != Vec3{}) imagenDelPersonaje->object().position = m_positionMainImage2;
    textName->text = m_nameCard;
    // Diamont has neither medal nor podium: its value, 3, would pick the bronze podium as a medal,
    // so the pictures stay as they are.
    if (m_qualityCard != QualityCardCharacter::diamont) {
        const auto quality = static_cast<std::size_t>(m_qualityCard);
        qualityImage->picture = qualityImages[quality];
        if (!imInTheGame) backgroundCharacter->picture = qualityImages[firstPodium + quality];
    }
    if (!imInTheGame) return;
    if (profile().CurrentSession() != Session::Session1 || profile().currentTiros() > lastSpinWithoutPowerUps) {
        ShowPowerUps();
    }
}

void CharacterMainCard::ShowPowerUps() {
    // Stops at the shorter list, as a character may carry more power-ups than there are buttons,
    // or fewer. The buttons appear after 0.5 s, 1.5 s, 2.5 s and so on.
    for (std::size_t place = 0; place < std::min(m_myPowerUps.size(), powerUps.size()); ++place) {
        after(0.5s + place * 1s, [this, place] { powerUps[place]->SetAndActive(powerUps[place]->thisPowerUp); });
    }
}

void CharacterMainCard::EnablePowerUp() {
    for (const auto& button : powerUps) button->SePuede();
}

void CharacterMainCard::DisablePowerUp() {
    for (const auto& button : powerUps) button->NoSePuede();
}

void CharacterMainCard::DoChat(std::string chat, Seconds especificTime) {
    // A closing asked for earlier must not cut off the line now being asked for.
    timeOffChat.cancel();
    // Each wait counts from its own call: of two lines queued together, the first comes after 1.3
    // s and the second after 2.6 s. OffChat() starts the count again. A line with its own time
    // does not add to it.
    const Seconds delay = especificTime == 0s ? ++howManyChats * TimeOfRead : especificTime;
    after(delay, [this, chat = std::move(chat)] { say(chat); });
}

void CharacterMainCard::SayNow(const std::string& chat) {
    say(chat);
}

void CharacterMainCard::say(const std::string& chat) {
    playSound(GameSounds::chat);
    // A fade-out still under way would take this line with it.
    tween(*imageChat).kill();
    imageChat->alpha = 1;
    imageChat->show();
    textChat->text = chat;
    lineSaid.raise();
    auto& zoom = *imageChat->get<SimpleZoomEffect>();
    // The effect may still be on from the last line; turning it off first makes this a fresh
    // enable.
    zoom.disable();
    zoom.enable();
}

void CharacterMainCard::OffChat(Seconds waitToOff) {
    howManyChats = 0;
    // A wait of 0.1 s or less closes at once. The postponed call comes back with a wait of zero
    // and so takes the other branch.
    if (waitToOff > Seconds(0.1f)) {
        timeOffChat.cancel();
        timeOffChat = after(waitToOff, [this] { OffChat(); });
    } else if (imageChat->activeInHierarchy()) {
        imageChat->get<FadeIn>()->enable();
        if (buttonInChat) buttonInChat->hide();
        if (buttonInChat2) buttonInChat2->hide();
    }
}

void CharacterMainCard::ActiveButtonInChat() {
    buttonInChat->show();
    buttonInChat2->show();
    puntaChat->hide();
}

void CharacterMainCard::B_ChangePositionChat(int position) {
    // cmp_greater_equal compares the signed position with the unsigned size by value, without
    // converting either.
    if (position < 0 || std::cmp_greater_equal(position, positionsBallon.size())) return;
    imageChat->setWorldPosition(positionsBallon[static_cast<std::size_t>(position)]->worldPosition());
}

void CharacterMainCard::ChangeCharacterPose(bool mute) {
    if (blockChangeCharacter.pending()) return;
    // A touch after a celebration already returns to standing; the pending return would flip the
    // pose once more.
    backToStanding_.cancel();
    if (!mute) playSound(GameSounds::menuSound);
    // Alternates between the standing poses 0 and 1. Celebrating is not recorded here, so the
    // character comes back from it in the other standing pose.
    currentPose = 1 - currentPose;
    strikePose(currentPose);
}

void CharacterMainCard::ChangeCharacterToPoseCelebrating() {
    if (blockChangeCharacter.pending()) return;
    strikePose(celebratingPose);
    backToStanding_ = after(10s, [this] { ChangeCharacterPose(true); });
}

void CharacterMainCard::strikePose(std::size_t pose) {
    if (pose >= m_ImagesCharacter.size()) return;
    tween(imagenDelPersonaje->object()).punchScale(Vec3::all(0.1f), 0.75s, 5, 1);
    imagenDelPersonaje->showAtNativeSize(m_ImagesCharacter[pose]);
    holdPose(1s);
}

void CharacterMainCard::holdPose(Seconds time) {
    // The empty wait is a plain timer: while it is pending, both pose changes return early.
    blockChangeCharacter = after(time, [] {});
}

}  // namespace vellorin
