// One saved game being played under audit, through any number of restarts. Whoever plays it (the sensible player, the
// monkey) taps through it, so that it can say what was reached and, after a fault, what led there.
#pragma once

#include <deque>
#include <map>
#include <set>

#include "soak/ledger.h"

namespace vellorin::soak {

// What sittings have covered. Controls are named without their argument.
struct Coverage {
    long long frames = 0, paidSpins = 0, freeSpins = 0, purchases = 0, restarts = 0, waysOnFound = 0;
    std::map<std::string, long long> taps;  // every control that was ever built, also those never tapped
    std::set<int> scenes;

    double hours() const { return static_cast<double>(frames) / SimulatedDevice::framesPerSecond / 3600; }
};

std::string_view withoutArgument(std::string_view control);

class Sitting {
public:
    // Nothing has run yet when this returns.
    Sitting(std::filesystem::path data, Launch launch, Coverage& coverage, Books books = {});
    ~Sitting();

    std::function<void()> afterFrame;

    // Runs `play`. A Fault that comes out of it is given the screen and the last moves.
    void run(const std::function<void()>& play);
    // Ends the run between two frames, as a kill does, and starts the game again.
    void restart(std::chrono::seconds away = {});
    bool tap(const std::string& control);
    void note(std::string move);

    Driver& game() { return *game_; }
    const Books& books() const { return books_; }
    Coverage& coverage() { return coverage_; }
    long long frames() const { return frames_; }

private:
    void start();
    void endFrame();
    void stop();
    std::string describe();

    std::filesystem::path data_;
    Launch launch_;
    Coverage& coverage_;
    Books books_;
    const Books opening_;
    std::optional<Driver> game_;
    std::optional<Ledger> ledger_;
    std::deque<std::string> moves_;
    long long frames_ = 0;
};

}  // namespace vellorin::soak
