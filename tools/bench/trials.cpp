#include "bench/trials.h"

#include <sys/resource.h>

#include <algorithm>

#include "bench/floor.h"
#include "playtest/driver.h"

namespace vellorin {
namespace {

constexpr int measuredFrames = 600;

double millisecondsSince(Stopwatch::time_point start) {
    return std::chrono::duration<double, std::milli>(Stopwatch::now() - start).count();
}

double peakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

// The time that this share of the frames stays within: 0.5 is the median.
double frameTimeAt(double share, const std::function<void()>& frame) {
    std::vector<double> times(measuredFrames);
    for (double& time : times) {
        const auto start = Stopwatch::now();
        frame();
        time = millisecondsSince(start);
    }
    std::ranges::sort(times);
    return times[static_cast<std::size_t>(share * (measuredFrames - 1))];
}

// A new player would be shown the welcome chest instead of the lobby.
Launch returningPlayer() {
    return {.prefs = {{"CurrentSession", 5}, {"Wanda", 1}, {"MainCharacter", "Wanda"}}};
}

Figures floorTrial(const TrialSetting& setting) {
    Floor floor;
    floor.drawFrame();
    return {{"floorStart", millisecondsSince(setting.spawned)},
            {"floorFrame", frameTimeAt(0.5, [&] { floor.drawFrame(); })},
            {"floorMemory", peakMegabytes()}};
}

Figures lobbyTrial(const TrialSetting& setting) {
    Driver game(setting.data, returningPlayer());
    game.play();
    return {{"start", millisecondsSince(setting.spawned)},
            {"lobbyFrame", frameTimeAt(0.5, [&] { game.play(); })},
            {"lobbyLogic", frameTimeAt(0.5, [&] { game.step(); })},
            {"lobbyMemory", peakMegabytes()}};
}

}  // namespace

const std::map<std::string, Trial> trials{
    {"floor", floorTrial},
    {"lobby", lobbyTrial},
};

}  // namespace vellorin
