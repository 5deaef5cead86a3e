/*
 * One-shot effects end in playOn, which tests the mute flag and the index, while loops and music
 * test their flag before starting their source. The flags are read from the profile on waking, and
 * its option toggles later switch them through the mute and active methods.
 */
#include "profile/manager_sounds.h"

#include "profile/user_data.h"

namespace vellorin {

namespace {

constexpr int reelStopCount = 3;
constexpr int lastBonusStep = 4;

}  // namespace

void ManagerSounds::awake() {
    instance = this;
    // The flags come before the music, because PlayBackgroundMusic reads musicMute.
    soundsMute = !profile().Sounds();
    musicMute = !profile().Music();
    PlayBackgroundMusic();
}

void ManagerSounds::PlayLoopBar() {
    if (!soundsMute) audioSource5->play();
}

void ManagerSounds::PlayLoopMarimba() {
    if (!soundsMute) audioSource3->play();
}

// With both sources busy this cuts the first, where other effects cut the second.
void ManagerSounds::PlayBonus() {
    // A muted call leaves the step where it was.
    if (soundsMute) return;
    const bool onlySecondFree = audioSource1->isPlaying() && !audioSource2->isPlaying();
    playOn(onlySecondFree ? *audioSource2 : *audioSource1, bonusSounds, bonus);
    // Successive calls play clips 0, 1, 2, 3, 4, 4 and so on until ResetBonus.
    bonus = std::min(bonus + 1, lastBonusStep);
}

// Drawn from the decorative stream, so that muting never changes what the game deals.
void ManagerSounds::PlayRieles() {
    playOn(*audioSource4, soundRieles, engine().decorativeRandom().range(0, reelStopCount));
}

void ManagerSounds::PlayBackgroundMusic() {
    if (!musicMute && !audioSourceBackgroundMusic->clip.name.empty()) audioSourceBackgroundMusic->play();
}

void ManagerSounds::ActiveSound() {
    // Unmuting comes first, or playOn would drop the click.
    soundsMute = false;
    Play(MenuSounds::buttonOk);
}

void ManagerSounds::MuteMusic() {
    musicMute = true;
    StopBackgroundMusic();
}

void ManagerSounds::ActiveMusic() {
    musicMute = false;
    PlayBackgroundMusic();
}

void ManagerSounds::playEffect(int index) {
    playOn(audioSource1->isPlaying() ? *audioSource2 : *audioSource1, soundList, index);
}

void ManagerSounds::playOn(AudioSource& source, const std::vector<Clip>& clips, int index) const {
    if (soundsMute) return;
    // With 21 clips, 0 to 20 play; any other number is only logged.
    if (index < 0 || index >= std::ssize(clips)) return logLine("This scene has no sound " + std::to_string(index));
    source.play(clips[static_cast<std::size_t>(index)]);
}

}  // namespace vellorin
