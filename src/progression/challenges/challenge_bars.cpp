/*
 * Moves a challenge's clock and coin bar and copies their progress into the stored challenge
 * through keepInPlay. The clock turns frame time into ticks and calls LastSpin when the full time
 * is gone. The coin bar adds up winnings and, at the goal, stops the clock and calls WinChallenge.
 * For a challenge being resumed, takeUp sets each bar from stored numbers.
 */
#include "progression/challenges/challenge_bars.h"

#include <algorithm>

#include "profile/user_data.h"
#include "slot/game_data.h"

namespace vellorin {
namespace {

constexpr int ticksPerSecond = ChallengeInPlay::ticksPerSecond, minute = 60;
// Has to divide ticksPerSecond evenly, or the remainder test in update would not store at even
// steps.
constexpr int ticksKeptEvery = ticksPerSecond / 2;

Challenges& challenges() {
    return *profile().challenges;
}

}  // namespace

int ChallengeTimeBar::totalSeconds() {
    return profile().challenges->currentChallengeSeg + minute;
}

void ChallengeTimeBar::update() {
    realTime += frameTime();
    if (realTime <= limitRealTime) return;
    // Surplus time is dropped, not carried over, so a long frame still gives a single tick.
    realTime = 0;
    miliseg->setNumber(ticksPerSecond - ++milisegNumber);

    // Comes before the second rolls over, and the sum in keep still holds: 5 seconds and 60 ticks
    // make 360, stored as 390.
    if (milisegNumber % ticksKeptEvery == 0) keep(ticksKeptEvery);
    if (milisegNumber < ticksPerSecond) return;

    milisegNumber = 0;
    ++segAcumulated;
    showSeconds();
    if (segAcumulated < totalSeconds()) return;
    // Set after showSeconds, which would leave a padded single zero for the seconds.
    miliseg->text = seg->text = "00";
    disable();
    GameData::data->LastSpin();
}

void ChallengeTimeBar::onEnable() {
    keep(ticksKeptEvery);
}

void ChallengeTimeBar::onDisable() {
    keep(0);
}

// Stores a position ahead of the clock, so a game closed between two stores resumes at or past
// where it stood, not earlier. The position is capped at the full length, and nothing is written
// during the introduction or once the challenge is decided.
void ChallengeTimeBar::keep(int ticksAhead) const {
    const int at =
        std::min(segAcumulated * ticksPerSecond + milisegNumber + ticksAhead, totalSeconds() * ticksPerSecond);
    challenges().keepInPlay([at](ChallengeInPlay& played) {
        if (!played.decided() && played.phase != ChallengeInPlay::Phase::introduction) played.ticksGone = at;
    });
}

void ChallengeTimeBar::takeUp(int ticksGone) {
    // Keeps a stored number within this challenge's length. Then 630 ticks split into 10 seconds
    // and 30 ticks.
    ticksGone = std::clamp(ticksGone, 0, totalSeconds() * ticksPerSecond);
    segAcumulated = ticksGone / ticksPerSecond;
    milisegNumber = ticksGone % ticksPerSecond;
    miliseg->setNumber(ticksPerSecond - milisegNumber);
    showSeconds();
    if (segAcumulated == totalSeconds()) miliseg->text = seg->text = "00";
}

int ChallengeTimeBar::ticksGone() const {
    return segAcumulated * ticksPerSecond + milisegNumber;
}

void ChallengeTimeBar::showSeconds() {
    const int left = totalSeconds() - segAcumulated;
    minits->setNumber(left / minute);
    // A single digit is padded with a space: 65 seconds left show as 1 and " 5".
    seg->text = (left % minute < 10 ? " " : "") + std::to_string(left % minute);
    bar->fillAmount = static_cast<float>(segAcumulated) / static_cast<float>(totalSeconds());
}

void ChallengeMoneyBar::awake() {
    currentGoal = profile().challenges->currentChallengeMoneyGoal;
    valuePoints = profile().challenges->valuePointChallenge;
    moneyGoal->setNumber(currentGoal);
    moneyWon->setNumber(0);
    redbackbar->fillAmount = bar->fillAmount = 0;
}

// Needs awake to have run, since that reads the goal and empties the fills. The divisor is at
// least 1, so a goal of 0 cannot divide by zero.
void ChallengeMoneyBar::takeUp(int counted) {
    acumulativeWon = counted;
    moneyWon->setNumber(acumulativeWon);
    redbackbar->fillAmount = bar->fillAmount =
        std::min(static_cast<float>(acumulativeWon) / static_cast<float>(std::max(currentGoal, 1)), 1.f);
}

void ChallengeMoneyBar::AddBar(int currentWon) {
    // Stays at the limit of the type where a plain sum would overflow.
    acumulativeWon = saturatingAdd(acumulativeWon, currentWon);
    logLine("challenge +" + std::to_string(currentWon) + " = " + std::to_string(acumulativeWon));
    moneyWon->setNumber(acumulativeWon);
    tween(moneyWon->object()).punchScale(Vec3::all(0.3f), 0.4s, 4, 0.4f);

    // The track is as long as the fills grow on the way to the goal.
    const float trackLength = valuePoints * static_cast<float>(currentGoal);
    // valuePoints is in both lengths and cancels out: 50 coins toward a goal of 200 move the fill
    // by a quarter.
    const float barValue = valuePoints * static_cast<float>(currentWon);
    const float from = redbackbar->fillAmount;
    redbackbar->fillAmount = std::min(from + barValue / trackLength, 1.f);
    const auto follow = [&fill = bar->fillAmount, from, to = redbackbar->fillAmount](float way) {
        // Taking the larger value keeps the bar from slipping back when the animations of two wins
        // overlap.
        fill = std::max(fill, std::lerp(from, to, way));
    };
    tween(bar->object()).custom(0.5s, follow).delay(1s);

    const bool reached = acumulativeWon >= currentGoal;
    // Total and phase change in one call, so the stored challenge does not show the goal met while
    // still in its earlier phase.
    challenges().keepInPlay([this, reached](ChallengeInPlay& played) {
        played.counted = acumulativeWon;
        if (reached) played.phase = ChallengeInPlay::Phase::goalReached;
    });
    if (!reached) return;
    // Stopped before the win is announced, so the clock cannot run out and call LastSpin as well.
    time->disable();
    GameData::data->WinChallenge();
}

}  // namespace vellorin
