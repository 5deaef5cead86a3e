/*
 * Picks which gold card the lobby shows and runs down a stored stock. CalculateCurrentLote takes
 * the visit's drop at once or leaves it to DescountInGame, which update calls while descountNow
 * holds.
 */
#include "progression/gifts_manager.h"

#include <utility>

#include "profile/manager_sounds.h"
#include "profile/user_data.h"

namespace vellorin {

namespace {

constexpr int batchSize = 4000;
constexpr StoredInt currentLote{"CurrentLote", batchSize};

}  // namespace

void GiftsManager::onEnable() {
    // The stored value is one above the index, so 0 becomes -1 and no gift is shown.
    const int offered = static_cast<int>(profile().GiftsAvalaibles()) - 1;
    showGift(offered);
    if (offered < 0) return;
    // Halving the index names the pair: an offer of 2 leaves 2 and 3 to select from.
    for (int gift = 0; gift < giftCount; ++gift) giftsForSelect[gift]->setActive(gift / 2 == offered / 2);
}

void GiftsManager::CalculateCurrentLote() {
    if (std::exchange(oneTime, true)) return;
    descountNow = randomRange(0, 2) == 1;
    const int drop = randomRange(100, 600);
    // With 350 left and a drop of 400, the stock refills to 4000 before the drop is taken, leaving
    // 3600, or 3998 if it ticks.
    if (currentLote.get() < drop) {
        currentLote.set(batchSize);
        profile().SetGiftsAvalaibles(profile().UpdateGift());
    }
    currentLote.add(descountNow ? -2 : -drop);
    currentValue = currentLote.get() - drop;
    showCount();
}

void GiftsManager::DescountInGame() {
    time += frameTime();
    // The first wait is 0, so ticking starts almost at once; later waits are drawn anew.
    if (time <= currentMaximum) return;
    currentMaximum = static_cast<float>(randomRange(1, 5));
    time = 0;
    showCount();
    currentLote.add(-1);
    descountNow = currentLote.get() >= currentValue;
}

void GiftsManager::SelectGift(int wich) {
    if (wich < 0 || wich >= giftCount) return;
    profile().SetGiftsAvalaibles(static_cast<GiftsForYou>(wich + 1));
    showGift(wich);
    tween(*gifts[wich]).punchScale({0.25f, 0.25f, 0}, 0.3s, 10, 0.5f).ease(Ease::Flash);
    playSound(MenuSounds::turnThePage);
}

void GiftsManager::showGift(int shown) const {
    for (int gift = 0; gift < giftCount; ++gift) gifts[gift]->setActive(gift == shown);
    giftShown.raise(shown);
}

void GiftsManager::showCount() const {
    // Ticks can carry the stock below zero, but the label stops at 0.
    textLote->setNumber(std::max(currentLote.get(), 0));
}

}  // namespace vellorin
