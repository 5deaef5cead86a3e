// Plays the effects and the music of one scene. Two sources take turns so that two effects can overlap; reel stops,
// the two count-up loops and an extra channel have their own. The player's options mute effects and music separately.
#pragma once

#include <vector>

#include "platform/audio_source.h"
#include "profile/sounds.h"

namespace vellorin {

class ManagerSounds : public Behaviour {
public:
    static inline Ref<ManagerSounds> instance;

    Ref<AudioSource> audioSource1, audioSource2;  // one-shot effects
    Ref<AudioSource> audioSource3;                // the marimba loop of a win's count-up
    Ref<AudioSource> audioSource4;                // reel stops
    Ref<AudioSource> audioSource5;                // the loop of the currency bars
    Ref<AudioSource> audioSource6;                // the extra channel
    Ref<AudioSource> audioSourceBackgroundMusic;
    std::vector<Clip> soundRieles;  // reel stops
    std::vector<Clip> bonusSounds;  // rising, one step for each "Bonus" that lands in a spin
    std::vector<Clip> soundList;
    bool musicMute = false, soundsMute = false;

    void Play(MenuSounds sound) { playEffect(static_cast<int>(sound)); }
    void Play(GameSounds sound) { playEffect(static_cast<int>(sound)); }
    void PlayExtraChanel(GameSounds sound) { playOn(*audioSource6, soundList, static_cast<int>(sound)); }
    void PlayLoopBar();
    void StopLoopBar() { audioSource5->stop(); }
    void PlayLoopMarimba();
    void StopLoopMarimba() { audioSource3->stop(); }
    void PlayBonus();
    void ResetBonus() { bonus = 0; }
    // One of the reel stops, at random.
    void PlayRieles();
    void PlayBackgroundMusic();
    void StopBackgroundMusic() { audioSourceBackgroundMusic->stop(); }

    void MuteSound() { soundsMute = true; }
    void ActiveSound();
    void MuteMusic();
    void ActiveMusic();
    void b_PlayButtonOkSound() { Play(GameSounds::buttonOk); }

    void awake() override;

private:
    void playEffect(int index);
    void playOn(AudioSource& source, const std::vector<Clip>& clips, int index) const;

    int bonus = 0;
};

inline void playSound(MenuSounds sound) {
    ManagerSounds::instance->Play(sound);
}

inline void playSound(GameSounds sound) {
    ManagerSounds::instance->Play(sound);
}

}  // namespace vellorin
