// Prints what the game costs beside a floor that is measured in the same run. A figure that is measured more than once
// counts at its best, the floor's too, as other work on the computer can only make it worse. Percentiles need a quiet
// computer all the same.
//
//     bench          the whole table
//     bench TRIAL    the bare figures of floor, lobby, machines or growth, for a profiler
#include <unistd.h>

#include <array>
#include <cstdio>
#include <iostream>

#include "bench/trials.h"
#include "playtest/temp_folder.h"

namespace vellorin {
namespace {

constexpr std::array schedule{"floor",  "lobby", "floor",    "machines", "floor", "lobby",
                              "growth", "floor", "machines", "floor",    "lobby"};

struct Measure {
    const char* title;
    const char* figure;  // where each machine has one, the worst counts
    const char* floor;
    const char* unit;
    double limit;  // in floors, or in the unit where there is no floor
};

constexpr std::array measures{
    Measure{"a frame while reels turn", "reelsFrame", "floorFrame", "ms", 3},
    Measure{"a frame of the lobby", "lobbyFrame", "floorFrame", "ms", 3},
    Measure{"99th percentile frame of a huge win", "hugeWinFrame", "floorFrame", "ms", 6},
    Measure{"99th percentile frame of a bonus game", "bonusFrame/fruits", "floorFrame", "ms", 6},
    Measure{"99th percentile frame of a bonus game", "bonusFrame/egypt", "floorFrame", "ms", 6},
    Measure{"99th percentile frame of a bonus game", "bonusFrame/pirates", "floorFrame", "ms", 6},
    Measure{"99th percentile frame of a bonus game", "bonusFrame/paris", "floorFrame", "ms", 6},
    Measure{"99th percentile frame of a bonus game", "bonusFrame/ocean", "floorFrame", "ms", 6},
    Measure{"99th percentile frame of a bonus game", "bonusFrame/sugar", "floorFrame", "ms", 6},
    Measure{"a frame's logic, nothing drawn", "logic", "floorFrame", "ms", 0.02},
    Measure{"start to the first lobby frame", "start", "floorStart", "ms", 2.5},
    Measure{"lobby to a machine's first frame", "entry", "floorStart", "ms", 1},
    Measure{"peak memory after every machine", "peakMemory", "floorMemory", "MB", 2},
    Measure{"memory growth from spin 1,000 to 10,000", "growth", nullptr, "MB", 2},
};

// In the process of a trial.
void runTrial(const std::string& name, Stopwatch::time_point spawned) {
    if (!trials.contains(name)) throw std::runtime_error("there is no trial '" + name + "'");
    const TempFolder data;
    for (const auto& [figure, value] : trials.at(name)({spawned, data.path()})) {
        std::cout << figure << ' ' << value << '\n';
    }
}

void spawnTrial(const std::string& name, Figures& best) {
    const std::string command = "exec /proc/" + std::to_string(getpid()) + "/exe " + name + " " +
                                std::to_string(Stopwatch::now().time_since_epoch().count());
    FILE* output = popen(command.c_str(), "r");
    std::array<char, 64> figure{};
    for (double value = 0; output && std::fscanf(output, "%63s %lf", figure.data(), &value) == 2;) {
        double& kept = best.try_emplace(figure.data(), value).first->second;
        kept = std::min(kept, value);
    }
    if (!output || pclose(output) != 0) throw std::runtime_error("the trial '" + name + "' failed");
}

const Figures::value_type& worstOf(const Figures& figures, const std::string& name) {
    const Figures::value_type* worst = nullptr;
    for (const auto& figure : figures) {
        if (figure.first != name && !figure.first.starts_with(name + "/")) continue;
        if (!worst || figure.second > worst->second) worst = &figure;
    }
    if (!worst) throw std::runtime_error("no trial measured '" + name + "'");
    return *worst;
}

void printRow(const Measure& measure, const Figures& figures) {
    const auto& [name, value] = worstOf(figures, measure.figure);
    std::string title = measure.title;
    if (const auto slash = name.find('/'); slash != name.npos) title += " (" + name.substr(slash + 1) + ")";
    std::printf("%-48s %9.3f %s ", title.c_str(), value, measure.unit);
    const double floor = measure.floor ? figures.at(measure.floor) : 1;
    if (measure.floor) {
        std::printf("%9.3f %s %8.3f %8.2f", floor, measure.unit, value / floor, measure.limit);
    } else {
        std::printf("%27.0f %s", measure.limit, measure.unit);
    }
    std::puts(value / floor > measure.limit ? "  over" : "");
}

void report() {
    Figures figures;
    for (const char* trial : schedule) spawnTrial(trial, figures);
    std::printf("%-48s %12s %12s %8s %8s\n", "measure", "game", "floor", "ratio", "at most");
    for (const Measure& measure : measures) printRow(measure, figures);
}

}  // namespace
}  // namespace vellorin

int main(int count, char** arguments) {
    using namespace vellorin;
    try {
        const auto spawned =
            count > 2 ? Stopwatch::time_point(Stopwatch::duration(std::stoll(arguments[2]))) : Stopwatch::now();
        count > 1 ? runTrial(arguments[1], spawned) : report();
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "bench: " << error.what() << '\n';
        return 1;
    }
}
