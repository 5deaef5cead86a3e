#include "progression/challenges/challenge_bars.h"

#include <algorithm>

#include "profile/user_data.h"
#include "slot/game_data.h"

namespace vellorin {
namespace {

constexpr int minute = 60;
// A frame that is a little early still counts as a tick; otherwise the clock would wait a whole frame more.
constexpr float shortestTick = 0.75f;

std::string twoPlaces(int number, char filler) {
    return (number < 10 ? std::string(1, filler) : "") + std::to_string(number);
}

float share(int part, int whole) {
    return std::min(static_cast<float>(part) / static_cast<float>(whole), 1.f);
}

}  // namespace

int ChallengeTimeBar::totalSeconds() {
    return profile().challenges->currentChallengeSeg + minute;
}

void ChallengeTimeBar::update() {
    realTime += frameTime();
    if (realTime * static_cast<float>(ticksPerSecond) <= shortestTick) return;
    realTime = 0;
    miliseg->text = twoPlaces(ticksPerSecond - ++milisegNumber, '0');
    if (milisegNumber < ticksPerSecond) return;

    milisegNumber = 0;
    ++segAcumulated;
    showSeconds();
    if (segAcumulated < totalSeconds()) return;
    seg->text = "00";
    disable();
    GameData::data->LastSpin();
}

void ChallengeTimeBar::showSeconds() {
    const int left = totalSeconds() - segAcumulated;
    minits->setNumber(left / minute);
    seg->text = twoPlaces(left % minute, ' ');
    bar->fillAmount = share(segAcumulated, totalSeconds());
}

void ChallengeMoneyBar::awake() {
    currentGoal = profile().challenges->currentChallengeMoneyGoal;
    moneyGoal->setNumber(currentGoal);
    moneyWon->setNumber(0);
    redbackbar->fillAmount = bar->fillAmount = 0;
}

void ChallengeMoneyBar::AddBar(int currentWon) {
    acumulativeWon = saturatingAdd(acumulativeWon, currentWon);
    logLine("challenge +" + std::to_string(currentWon) + " = " + std::to_string(acumulativeWon));
    moneyWon->setNumber(acumulativeWon);
    tween(moneyWon->object()).punchScale(Vec3::all(0.3f), 0.4s, 4, 0.4f);

    const float from = std::exchange(redbackbar->fillAmount, share(acumulativeWon, currentGoal));
    const auto follow = [&fill = bar->fillAmount, from, to = redbackbar->fillAmount](float way) {
        fill = std::max(fill, std::lerp(from, to, way));
    };
    tween(bar->object()).custom(0.5s, follow).delay(1s);

    if (acumulativeWon < currentGoal) return;
    time->disable();
    GameData::data->WinChallenge();
}

}  // namespace vellorin
