// The playtest program's command line and commands, as docs/playtest.md describes them.
#pragma once

#include <span>

#include "playtest/driver.h"

namespace vellorin {

struct PlaytestOptions {
    std::filesystem::path data;
    Launch launch;
};

// Throws std::invalid_argument, saying what is wrong.
PlaytestOptions parseOptions(std::span<const std::string_view> arguments);

// Carries out one line of input and gives the line of JSON that answers it. Only a store that fails throws.
std::string answer(Driver& driver, std::string_view line);

}  // namespace vellorin
