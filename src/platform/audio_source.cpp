/*
 * Starts and stops clips on one engine voice, and tells whether a clip still plays by comparing
 * game time with the end worked out at its start.
 */
#include "platform/audio_source.h"

#include <utility>

#include "platform/engine.h"

namespace vellorin {

Clip::Clip(std::string clipName) : name(std::move(clipName)) {
    if (const auto known = engine().host().assets.clipLength(name)) {
        length = *known;
    } else {
        // An unknown clip is left without a name, and play then does nothing.
        engine().reportMissing(std::exchange(name, {}));
    }
}

AudioSource::AudioSource() : voice_(engine().newVoice()) {}

void AudioSource::play() {
    if (clip.name.empty()) return;
    started_ = true;
    endsAt_ = gameTime() + clip.length.count();
    engine().host().speaker.play(voice_, clip.name, loop);
}

void AudioSource::play(const Clip& newClip) {
    clip = newClip;
    play();
}

void AudioSource::stop() {
    if (std::exchange(started_, false)) engine().host().speaker.stop(voice_);
}

bool AudioSource::isPlaying() const {
    return started_ && (loop || gameTime() < endsAt_);
}

}  // namespace vellorin
