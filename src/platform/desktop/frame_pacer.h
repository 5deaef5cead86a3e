// Keeps frames to a steady rate by sleeping, whatever the monitor's own rate. A frame that is on time counts as exactly
// one period, so the jitter of waking up never reaches the game; a late one counts as the time that really passed.
#pragma once

#include <chrono>
#include <thread>
#include <utility>

namespace vellorin {

class FramePacer {
public:
    void setRate(int framesPerSecond) { period_ = Clock::duration(std::chrono::seconds(1)) / framesPerSecond; }

    // Returns when the next frame is due, with the seconds since the one before.
    double wait() {
        Clock::time_point due = last_ + period_;
        if (const auto now = Clock::now(); now > due + period_ / 2) due = now;
        std::this_thread::sleep_until(due);
        return std::chrono::duration<double>(due - std::exchange(last_, due)).count();
    }

private:
    using Clock = std::chrono::steady_clock;

    Clock::duration period_ = Clock::duration(std::chrono::seconds(1)) / 60;
    Clock::time_point last_ = Clock::now() - period_;
};

}  // namespace vellorin
