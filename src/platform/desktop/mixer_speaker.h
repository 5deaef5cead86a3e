// Sound through SDL_mixer. Effects are loaded when first played and kept; music is streamed, one piece at a time.
// Without a sound device, or a clip that can be read, it stays silent.
#pragma once

#include <SDL_mixer.h>

#include "platform/desktop/asset_folder.h"
#include "platform/desktop/sdl.h"

namespace vellorin {

class MixerSpeaker : public Speaker {
public:
    MixerSpeaker(const AssetFolder& assets, Device& logger);
    ~MixerSpeaker() override;

    void play(int voice, std::string_view clip, bool loop) override;
    void stop(int voice) override;

private:
    static constexpr int channels = 48;

    Mix_Chunk* effect(std::string_view clip);
    void report(std::string_view what);

    const AssetFolder& assets_;
    Device& logger_;
    sdl::Subsystem audio_;
    bool open_;
    std::map<std::string, sdl::Handle<Mix_Chunk, Mix_FreeChunk>, std::less<>> effects_;
    std::array<std::optional<int>, channels> channelVoices_;  // who last played on each
    sdl::Handle<Mix_Music, Mix_FreeMusic> music_;
    int musicVoice_ = 0;
};

}  // namespace vellorin
