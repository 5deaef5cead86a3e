// The runs that are measured. Each has a process of its own, so that its start and its memory are its own too.
#pragma once

#include <chrono>
#include <filesystem>
#include <map>
#include <string>

namespace vellorin {

using Stopwatch = std::chrono::steady_clock;

// By name; times are in milliseconds and memory in megabytes. A figure of one machine is named "figure/machine".
using Figures = std::map<std::string, double>;

struct TrialSetting {
    Stopwatch::time_point spawned;  // just before the process was started
    std::filesystem::path data;     // an empty folder
};

using Trial = Figures (*)(const TrialSetting&);
extern const std::map<std::string, Trial> trials;

}  // namespace vellorin
