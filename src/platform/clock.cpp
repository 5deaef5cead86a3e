/*
 * Writes a moment as fixed-form text and reads it back, accepting only text that formatting would
 * reproduce exactly. Milliseconds are dropped on writing.
 */
#include "platform/clock.h"

#include <array>
#include <cstdio>

namespace vellorin {

std::string formatTime(LocalTime moment) {
    // Rounding down, not towards zero, keeps moments before 1970 on their own day with a positive
    // time.
    const auto day = std::chrono::floor<std::chrono::days>(moment);
    const std::chrono::year_month_day date(day);
    const std::chrono::hh_mm_ss time(moment - day);
    std::array<char, 64> text{};
    std::snprintf(text.data(), text.size(), "%04d-%02u-%02uT%02d:%02d:%02d", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                  static_cast<int>(time.hours().count()), static_cast<int>(time.minutes().count()),
                  static_cast<int>(time.seconds().count()));
    return text.data();
}

std::optional<LocalTime> parseTime(std::string_view text) {
    using namespace std::chrono;
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    if (std::sscanf(std::string(text).c_str(), "%4d-%2d-%2dT%2d:%2d:%2d", &y, &mo, &d, &h, &mi, &s) != 6) return {};
    const year_month_day date = year(y) / mo / d;
    if (!date.ok()) return {};
    // An hour of 25 rolls over to 01 on the next day, and a trailing Z is ignored by sscanf; the
    // comparison below refuses both.
    const LocalTime moment = local_days(date) + hours(h) + minutes(mi) + seconds(s);
    // Whatever is out of range or out of form does not come back the same.
    return formatTime(moment) == text ? std::optional(moment) : std::nullopt;
}

}  // namespace vellorin
