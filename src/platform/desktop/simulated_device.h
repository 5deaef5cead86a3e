// A device with no screen and no sound, for the playtest driver and the tests. Its clock moves only when it is told
// to, and it keeps a record of all that the game sends out.
#pragma once

#include <vector>

#include "platform/host.h"

namespace vellorin {

// What the game has sent out, each list in order.
struct Recording {
    std::vector<std::string> sounds;  // clip names without their folder
    std::vector<AnalyticsEvent> analytics;
    std::vector<std::string> urls;
    std::vector<std::string> log;
};

class SimulatedDevice : public Device, public Speaker, public AnalyticsService {
public:
    static constexpr int framesPerSecond = 60;
    static constexpr LocalTime defaultStart = std::chrono::local_days{std::chrono::year{2030} / 1 / 1} + 12h;

    SystemLanguage systemLanguage = SystemLanguage::english;
    Quaternion held;
    int frameRate = 0;  // the last that was asked for
    bool screenKeptAwake = false;
    Recording recorded;
    std::map<int, std::string> looping;  // the clip of each voice that is playing a loop

    void setClock(LocalTime moment) { origin_ += moment - now(); }
    void moveClock(std::chrono::milliseconds by) { origin_ += by; }
    void passFrame() { ++frames_; }

    LocalTime now() override { return origin_ + std::chrono::milliseconds(frames_ * 1000 / framesPerSecond); }
    SystemLanguage language() override { return systemLanguage; }
    Quaternion attitude() override { return held; }
    void setFrameRate(int rate, bool /*verticalSync*/) override { frameRate = rate; }
    void keepScreenAwake(bool awake) override { screenKeptAwake = awake; }
    void openUrl(std::string_view address) override { recorded.urls.emplace_back(address); }
    void log(std::string_view line) override { recorded.log.emplace_back(line); }

    void play(int voice, std::string_view clip, bool loop) override {
        stop(voice);
        if (loop) looping[voice] = clip;
        recorded.sounds.emplace_back(clip.substr(clip.rfind('/') + 1));
    }
    void stop(int voice) override { looping.erase(voice); }

    void record(const AnalyticsEvent& event) override { recorded.analytics.push_back(event); }

private:
    LocalTime origin_ = defaultStart;
    std::int64_t frames_ = 0;
};

}  // namespace vellorin
