#include "presentation/informative_bar.h"

#include "presentation/flash.h"
#include "profile/manager_sounds.h"

namespace vellorin {

namespace {

constexpr Seconds countDelay = 0.3s;
constexpr Seconds glowFade = 0.3s;
constexpr float shortestStep = 0.01f;  // seconds
constexpr int stepsFromZero = 100;

}  // namespace

// By now the profile may already hold an announced prize, which must not be counted twice.
void InformativeBar::start() {
    if (!balanceBeforePrize_) StartSet();
}

void InformativeBar::StartSet() {
    if (imageEffectNoHay) imageEffectNoHay->alpha = 0;
    if (imageEffect) imageEffect->alpha = 0;
    UpdateGui();
}

void InformativeBar::UpdateGui() {
    show(profile().balance(myConsumible));
}

void InformativeBar::SetHowMuchIHaveToPay(int add) {
    if (counting()) stop();
    howMuchIHaveToPay = add;
    StartSet();
    balanceBeforePrize_ = initialNumber;
}

void InformativeBar::B_ShootEffectAdd() {
    object().setActive(!dontShow);
    if (!object().activeInHierarchy()) return;
    enable();
    show(initialNumber);
    state_ = State::waiting;
    ManagerSounds::instance->PlayLoopBar();
    cancelWaits();
    after(countDelay, [this] { ShootEffectAdd(); });
}

void InformativeBar::ShootEffectAdd() {
    finishNumber = finalNumber();
    state_ = State::counting;
    fadeGlowTo(1);
}

void InformativeBar::update() {
    if (state_ == State::idle) return disable();
    if (state_ == State::waiting) return;
    acumulativeTime += frameTime();
    if (acumulativeTime <= shortestStep) return;
    acumulativeTime = 0;
    if (initialNumber >= finishNumber) return FinishEffect();
    // The last step stops on the balance: a number past it would be taken back on the next frame.
    show(std::min(finishNumber, saturatingAdd(initialNumber, std::max(1, finishNumber / stepsFromZero))));
}

void InformativeBar::FinishEffect() {
    show(finalNumber());
    stop();
    playSound(MenuSounds::showCardAward);
    tween(countThis->object()).punchScale(Vec3::all(2), 0.5s, 1, 1);
}

void InformativeBar::ShootEffectBlendImages() {
    if (imageEffectNoHay) flash(*imageEffectNoHay);
}

void InformativeBar::onEnable() {
    if (state_ == State::counting) ManagerSounds::instance->PlayLoopBar();
}

// A hidden count waits in silence. One that had not begun never will, so its result is shown.
void InformativeBar::onDisable() {
    if (state_ == State::idle) return;
    if (ManagerSounds::instance) ManagerSounds::instance->StopLoopBar();
    if (state_ == State::counting) return;
    show(finalNumber());
    state_ = State::idle;
}

void InformativeBar::stop() {
    state_ = State::idle;
    cancelWaits();
    disable();
    ManagerSounds::instance->StopLoopBar();
    fadeGlowTo(0);
}

void InformativeBar::show(int number) {
    initialNumber = number;
    countThis->setNumber(number);
}

void InformativeBar::fadeGlowTo(float alpha) {
    if (imageEffect) tween(*imageEffect).fadeTo(alpha, glowFade);
}

int InformativeBar::finalNumber() const {
    if (state_ == State::counting) return finishNumber;
    return saturatingAdd(balanceBeforePrize_.value_or(initialNumber), howMuchIHaveToPay);
}

}  // namespace vellorin
