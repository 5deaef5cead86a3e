/*
 * Keeps the turbo counts in the profile and mirrors them in the labels and the bar. LoadTurbo
 * fills the bar and turns a full one into a charge. SpendTurboPoint counts a running charge down
 * in usingTurboPoints, and OffTurbo takes the charge out of the store when it ends, not when it
 * begins.
 */
#include "slot/controls/buton_turbo.h"

#include <algorithm>

#include "profile/manager_sounds.h"
#include "profile/user_data.h"

namespace vellorin {
namespace {

constexpr int mostCharges = 9;
constexpr float pressesToFill = 10;

int charges() {
    return std::clamp(profile().TurboCount(), 0, mostCharges);
}

float progress() {
    const float stored = profile().MiniTurboCount();
    return stored > 0 ? std::min(stored, pressesToFill) : 0;
}

}  // namespace

void ButonTurbo::start() {
    showCounts();
    FillEfectUpdate();
    effectDontLoadMore->setActive(charges() == mostCharges);
}

void ButonTurbo::showCounts() {
    usingTurboPoints = profile().TurboSpoins();
    countTurboSpins->setNumber(usingTurboPoints);
    countTurbo->setNumber(charges());
}

void ButonTurbo::LoadTurbo() {
    showCounts();
    if (charges() == mostCharges) return;
    // Ten presses are stored as 1 to 10; the next finds 10, makes 11, and so empties the bar and
    // adds a charge.
    if (const float presses = progress() + 1; presses <= pressesToFill) {
        profile().SetMiniTurboCount(presses);
        FillEfectUpdate();
        return;
    }
    FillEfectUpdateToEmpity();
    profile().SetMiniTurboCount(0);
    profile().SetTurboCount(charges() + 1);
    showCounts();
    tween(countTurbo->object()).punchScale(Vec3::all(5), 1s, 5, 1);
}

void ButonTurbo::OnTurbo() {
    buttonSimple.show(true);
    showCounts();
    UserData::analytics.Turbo();
}

bool ButonTurbo::SpendTurboPoint() {
    // With 1 spin left the label shows 0 and OffTurbo follows; its showCounts reloads
    // usingTurboPoints from the profile for the next charge.
    countTurboSpins->setNumber(--usingTurboPoints);
    if (usingTurboPoints > 0) return false;
    OffTurbo();
    return true;
}

void ButonTurbo::OffTurbo() {
    buttonSimple.show(false);
    profile().SetTurboCount(std::max(charges() - 1, 0));
    showCounts();
    effectDontLoadMore->hide();
}

void ButonTurbo::TurboEmpity() {
    effectDontLoadMore->show();
    playSound(GameSounds::itCanNot);
    after(0.3s, [this] { effectDontLoadMore->hide(); });
}

void ButonTurbo::FillEfectUpdate() {
    // A drain still running would overwrite the bar at its next step, so it is stopped first.
    drain_.cancel();
    BackgroundfillAmountEffect->fillAmount = progress() / pressesToFill;
}

void ButonTurbo::FillEfectUpdateToEmpity() {
    drain_.cancel();
    drainFrom(10);
}

void ButonTurbo::drainFrom(int tenths) {
    BackgroundfillAmountEffect->fillAmount = static_cast<float>(tenths) / 10;
    if (tenths > 0) drain_ = after(0.1s, [this, tenths] { drainFrom(tenths - 1); });
}

}  // namespace vellorin
