// Plays one clip at a time. Whether it is still playing follows game time, so a run without sound behaves like one
// with.
#pragma once

#include <string>

#include "platform/behaviour.h"

namespace vellorin {

// A sound by name, such as "effects/chat". Naming one that does not exist is recorded by the engine, and tests fail on
// it.
struct Clip {
    Clip() = default;
    explicit Clip(std::string clipName);

    std::string name;
    Seconds length{};
};

class AudioSource : public Behaviour {
public:
    AudioSource();

    Clip clip;
    bool loop = false;

    // Starts the clip from its beginning, in place of whatever was playing.
    void play();
    void play(const Clip& newClip);
    void stop();
    bool isPlaying() const;

    void onDisable() override { stop(); }

private:
    int voice_;
    bool started_ = false;
    double endsAt_ = 0;
};

}  // namespace vellorin
