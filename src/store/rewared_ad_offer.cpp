#include "store/rewared_ad_offer.h"

#include "lobby/lobby_manager.h"
#include "profile/manager_sounds.h"

namespace vellorin {
namespace {

// Empty when all are taken, or the stored flags are out of order.
std::optional<std::size_t> nextOffer() {
    std::size_t next = 0;
    while (next < videoOffers.size() && videoOffers[next].taken.get() == 1) ++next;
    for (std::size_t later = next; later < videoOffers.size(); ++later) {
        if (videoOffers[later].taken.get() != 0) return std::nullopt;
    }
    return next < videoOffers.size() ? std::optional(next) : std::nullopt;
}

}  // namespace

void RewaredAdOffer::start() {
    watch = object().get<Watch>();
    StartWatch();
    for (std::size_t i = 0; i < offers.size(); ++i) {
        const int flag = videoOffers[i].taken.get();
        if (flag == 0 || flag == 1) showTaken(i, flag == 1);
    }
    CheckSelector();
}

// A countdown switches itself off when it ends, even though the next period has begun.
void RewaredAdOffer::update() {
    watch->enable();
}

void RewaredAdOffer::StartWatch() {
    watch->StartWatch(watchName::videoOffers);
    watch->TimeHasFinished.subscribe(*this, &RewaredAdOffer::Watch_TimeHasFinished);
}

void RewaredAdOffer::CheckSelector() {
    const auto next = nextOffer();
    if (!next) return;
    for (std::size_t i = 0; i < offers.size(); ++i) {
        const Color color = i == next ? active : desactive;
        offers[i].selector->setActive(i == next);
        offers[i].button->color = color;
        for (const auto& text : offers[i].texts) text->color = color;
    }
}

void RewaredAdOffer::Watch_TimeHasFinished() {
    logLine("llega al handler");
    for (std::size_t i = 0; i < offers.size(); ++i) {
        showTaken(i, false);
        videoOffers[i].taken.set(0);
    }
    watch->TimeHasFinished.leave(*this);
    StartWatch();
    CheckSelector();
}

void RewaredAdOffer::ButtonOnPress(std::size_t offer) {
    if (offer != nextOffer()) return;
    ad->ShowRewardedVideo(*this, [this, offer](bool watchedToTheEnd) {
        if (watchedToTheEnd) pay(offer);
    });
}

void RewaredAdOffer::pay(std::size_t offer) {
    playSound(MenuSounds::payGoalsAward);
    profile().addBalance(videoOffers[offer].currency, videoOffers[offer].amount);
    lobby->UpdateAllBarsGui();
    // A period that ended during the video has put the first offer next; a later one marked now would block them all.
    if (offer != nextOffer()) return;
    videoOffers[offer].taken.set(1);
    CheckSelector();
    offers[offer].paid.raise();
}

void RewaredAdOffer::showTaken(std::size_t offer, bool taken) {
    offers[offer].button->object().setActive(!taken);
    offers[offer].pickup->setActive(taken);
}

}  // namespace vellorin
