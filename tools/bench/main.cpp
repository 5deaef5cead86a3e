// Prints what the game costs beside a floor that is measured in the same run. Each figure is the best of a few rounds,
// as other work on the computer can only make it worse.
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <memory>

#include "bench/trials.h"

namespace vellorin {
namespace {

constexpr int rounds = 3;

struct Measure {
    const char* title;
    const char* figure;
    const char* floor;
    const char* unit;
    double limit;  // in floors
};

constexpr std::array measures{
    Measure{"a frame of the lobby", "lobbyFrame", "floorFrame", "ms", 3},
    Measure{"a lobby frame's logic, nothing drawn", "lobbyLogic", "floorFrame", "ms", 0.02},
    Measure{"start to the first lobby frame", "start", "floorStart", "ms", 2.5},
    Measure{"peak memory in the lobby", "lobbyMemory", "floorMemory", "MB", 2},
};

// In the process of a trial.
void runTrial(const std::string& name, const char* spawned) {
    std::string data = std::filesystem::temp_directory_path() / "vellorin-bench-XXXXXX";
    if (!mkdtemp(data.data())) throw std::runtime_error("no temporary folder can be made");
    const Figures figures = trials.at(name)({Stopwatch::time_point(Stopwatch::duration(std::stoll(spawned))), data});
    std::filesystem::remove_all(data);
    for (const auto& [figure, value] : figures) std::cout << figure << ' ' << value << '\n';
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

void report() {
    Figures figures;
    for (int round = 0; round < rounds; ++round) {
        for (const auto& [name, trial] : trials) spawnTrial(name, figures);
    }
    std::printf("%-48s %12s %12s %8s %8s\n", "measure", "game", "floor", "ratio", "at most");
    for (const auto& [title, figure, floor, unit, limit] : measures) {
        const double ratio = figures.at(figure) / figures.at(floor);
        std::printf("%-48s %9.3f %s %9.3f %s %8.3f %8.2f%s\n", title, figures.at(figure), unit, figures.at(floor), unit,
                    ratio, limit, ratio > limit ? "  over" : "");
    }
}

}  // namespace
}  // namespace vellorin

int main(int count, char** arguments) {
    try {
        count == 3 ? vellorin::runTrial(arguments[1], arguments[2]) : vellorin::report();
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "bench: " << error.what() << '\n';
        return 1;
    }
}
