/*
 * Keeps a countdown as a start time in the preferences and works out its end as that start plus
 * the period. StartWatch has to come first, because it sets the name under which beginNow and Pay
 * write, and it enables the updates. From then on update refreshes the labels when the second
 * changes and hands over to Pay once the end has passed.
 */
#include "profile/watch.h"

#include "profile/keys.h"

namespace vellorin {

namespace {

auto secondOfMinute(LocalTime moment) {
    return std::chrono::floor<std::chrono::seconds>(moment).time_since_epoch() % 1min;
}

}  // namespace

void Watch::StartWatch(std::string_view nameWatch) {
    m_nameWatch = nameWatch;
    myDateTime = device().now();
    const std::string started = prefs().getString(keys::countdownStart(m_nameWatch), notStarted);
    const std::optional<LocalTime> start = parseTime(started);
    // A start that cannot be read, or one still to come because the clock was set back, begins the period now.
    if (start && *start <= myDateTime) {
        SetWatchThatHadStarted(started);
    } else {
        beginNow();
    }
    enable();
}

// Stores myDateTime, so callers bring it up to date first, as StartWatch and update do.
void Watch::beginNow() {
    prefs().setString(keys::countdownStart(m_nameWatch), formatTime(myDateTime));
    SetWatch();
}

LocalTime Watch::CalculateTimeToPAy(std::string_view timeStarted) const {
    return parseTime(timeStarted).value_or(device().now()) + period();
}

bool Watch::IsTimeOver(LocalTime whenTimeIsOver) {
    return device().now() > whenTimeIsOver;
}

void Watch::SubstractTime12Hours() {
    logLine("substract time ejecuted");
    prefs().setString(keys::countdownStart(watchName::dailyGoals), formatTime(device().now() - 24h));
    logLine("substract time");
    if (!timeToPay) return;
    *timeToPay -= 24h;
    logLine(formatTime(*timeToPay) + "timeToPay");
}

void Watch::Pay() {
    // Written before the event is raised, so that a handler calling StartWatch does not have its
    // new start wiped.
    prefs().setString(keys::countdownStart(m_nameWatch), notStarted);
    TimeHasFinished.raise();
    disable();
    show("--", "--");
}

void Watch::SubstractTime() {
    // 20:30 less 7 hours is 13:30, so the log reads 13:30:00.
    constexpr std::chrono::hh_mm_ss span(20h + 30min - 7h);
    logLine("Time elapsed: " + std::to_string(span.hours().count()) + ":" + std::to_string(span.minutes().count()) +
            ":00");
}

void Watch::update() {
    if (!timeToPay) return disable();
    const LocalTime now = device().now();
    if (secondOfMinute(now) == secondOfMinute(myDateTime)) return;
    myDateTime = now;
    if (now > *timeToPay) return Pay();
    if (*timeToPay - now > period()) beginNow();
    // Worked out after beginNow, which may have moved the end. Both parts round down: 7 h 59 min
    // 30 s shows as 7 hs and 59 min.
    const auto left = *timeToPay - now;
    show(std::to_string(left / 1h % 24) + " hs", std::to_string(left / 1min % 60) + " min");
}

void Watch::show(std::string hoursText, std::string minutesText) {
    if (hours) hours->text = std::move(hoursText);
    if (minutes) minutes->text = std::move(minutesText);
}

}  // namespace vellorin
