/*
 * Plays sounds on behalf of numbered voices. play() silences the voice, then sends the clip to the
 * one music stream or to a free channel, and notes the voice beside it so that stop() can find it.
 * If the device did not open, play() returns at once and stop() finds nothing to halt.
 */
#include "platform/desktop/mixer_speaker.h"

namespace vellorin {
namespace {

constexpr int sampleRate = 44100;
constexpr int bufferFrames = 1024;  // 23 ms

void ignoreComplaint(const char*, int, const char*, int, const char*, ...) {}

// Without a sound card ALSA prints a page of complaints. The log says "No sound" instead.
Uint32 hushedAudio() {
    void* alsa = SDL_LoadObject("libasound.so.2");  // never unloaded, or it would forget
    void* setHandler = alsa ? SDL_LoadFunction(alsa, "snd_lib_error_set_handler") : nullptr;
    if (setHandler) reinterpret_cast<int (*)(decltype(&ignoreComplaint))>(setHandler)(ignoreComplaint);
    return SDL_INIT_AUDIO;
}

// In the clips' own format, whatever the device's, so that loading a clip never has to resample it.
bool openMixer() {
    constexpr int allowedChanges = 0;
    return Mix_OpenAudioDevice(sampleRate, AUDIO_S16SYS, 2, bufferFrames, nullptr, allowedChanges) == 0;
}

}  // namespace

// audio_ is declared before open_, so it is ready when open_ tests it.
MixerSpeaker::MixerSpeaker(const AssetFolder& assets, Device& logger)
    : assets_(assets), logger_(logger), audio_(hushedAudio()), open_(audio_ && openMixer()) {
    if (open_) {
        Mix_AllocateChannels(channels);
    } else {
        report("No sound");
    }
}

MixerSpeaker::~MixerSpeaker() {
    if (!open_) return;
    // Clips must be freed while the mixer is open. Left to the members' own destructors, they
    // would go after Mix_CloseAudio().
    music_.reset();
    effects_.clear();
    Mix_CloseAudio();
    Mix_Quit();
}

void MixerSpeaker::play(int voice, std::string_view clip, bool loop) {
    if (!open_) return;
    stop(voice);
    const int repeats = loop ? -1 : 0;
    if (AssetFolder::isMusic(clip)) {
        music_.reset(Mix_LoadMUS(assets_.clipFile(clip).c_str()));
        musicVoice_ = voice;
        if (!music_ || Mix_PlayMusic(music_.get(), repeats) != 0) report(clip);
    } else if (Mix_Chunk* chunk = effect(clip)) {
        // With all 48 channels busy the result is -1 and the effect is dropped.
        const int channel = Mix_PlayChannel(-1, chunk, repeats);
        if (channel >= 0) channelVoices_.at(static_cast<std::size_t>(channel)) = voice;
    }
}

void MixerSpeaker::stop(int voice) {
    if (musicVoice_ == voice) music_.reset();
    for (std::size_t channel = 0; channel < channelVoices_.size(); ++channel) {
        // An entry outlives its sound, but halting a finished channel does nothing.
        if (channelVoices_[channel] == voice) Mix_HaltChannel(static_cast<int>(channel));
    }
}

Mix_Chunk* MixerSpeaker::effect(std::string_view clip) {
    auto found = effects_.find(clip);
    if (found == effects_.end()) {
        // A failed load is kept as null, so it is reported once and not tried again.
        found = effects_.emplace(clip, Mix_LoadWAV(assets_.clipFile(clip).c_str())).first;
        if (!found->second) report(clip);
    }
    return found->second.get();
}

void MixerSpeaker::report(std::string_view what) {
    logger_.log(std::string(what) + ": " + SDL_GetError());
}

}  // namespace vellorin
