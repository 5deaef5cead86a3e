// A named countdown on the device's clock. It stores the moment at which it started, so it runs on while the game is
// closed. While it is enabled and shown it looks at the clock once a second, shows the time left and says when it is
// up. The time left is never more than one period: a clock set back begins the period anew.
#pragma once

#include <optional>

#include "platform/clock.h"
#include "platform/graphics.h"

namespace vellorin {

namespace watchName {
inline constexpr std::string_view dailyGoals = "DiaryBonusWatch";
inline constexpr std::string_view videoOffers = "AdsStore";
inline constexpr std::string_view vipPassport = "VipPasaportWatch";
}  // namespace watchName

class Watch : public Behaviour {
public:
    // What a countdown's key holds while it is not running.
    static constexpr std::string_view notStarted = "no existe la key";

    Ref<Label> minutes, hours;  // either may be empty
    Event<> TimeHasFinished;
    int howManyHours = 8;
    bool freeVipPassport = false;  // makes the period one hour

    // Resumes the stored period of this name, or begins one now.
    void StartWatch(std::string_view nameWatch);
    void SetWatch() { timeToPay = CalculateTimeToPAy(""); }
    void SetWatchThatHadStarted(std::string_view timeStarted) { timeToPay = CalculateTimeToPAy(timeStarted); }
    // The end of a period that began at this moment, or now if the text holds none.
    LocalTime CalculateTimeToPAy(std::string_view timeStarted) const;
    static bool IsTimeOver(LocalTime whenTimeIsOver);
    bool CheckIfCanAdvance() const { return timeToPay && !IsTimeOver(*timeToPay); }
    // Shortens the wait for new daily goals by 24 hours, whatever its name says.
    void SubstractTime12Hours();
    // Finishes the countdown. It ends disabled even if a handler has started it again.
    void Pay();
    // A diagnostic: logs the length of a fixed span.
    static void SubstractTime();

    void update() override;

private:
    std::chrono::hours period() const { return std::chrono::hours(freeVipPassport ? 1 : howManyHours); }
    // Stores this moment as the start of a new period.
    void beginNow();
    void show(std::string hoursText, std::string minutesText);

    std::string m_nameWatch;
    LocalTime myDateTime;                // of the last refresh
    std::optional<LocalTime> timeToPay;  // the end; empty until started
};

}  // namespace vellorin
