// The device's wall clock as a value, and the one form in which such a moment is stored: 2030-01-01T12:00:00.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace vellorin {

using LocalTime = std::chrono::local_time<std::chrono::milliseconds>;

std::string formatTime(LocalTime moment);
std::optional<LocalTime> parseTime(std::string_view text);

}  // namespace vellorin
