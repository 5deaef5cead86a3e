/*
 * Decides when the pop-up appears and turns its pages; turnTo sets the current page and matches
 * the visible offer and buttons to it.
 */
#include "store/sell_up.h"

#include "profile/manager_sounds.h"
#include "profile/user_data.h"

namespace vellorin {
namespace {

constexpr StoredInt countTimesToInit{"CountTimesToInit"};
constexpr int setUpsPerShowing = 7;

}  // namespace

bool SellUp::CanInit() {
    if (profile().CurrentSession() < Session::Session11) return false;
    countTimesToInit.add(1);
    // The count is raised before the test: calls one to six return false, the seventh resets it to
    // 0 and shows the pop-up. Calls before Session11 are not counted.
    if (countTimesToInit.get() < setUpsPerShowing) return false;
    countTimesToInit.set(0);
    return true;
}

void SellUp::CheckInit() {
    if (!CanInit()) return;
    object().show();
    playSound(MenuSounds::turnThePage);
    playSound(MenuSounds::plinSound);
    turnTo(0);
}

void SellUp::b_buttonNext() {
    playSound(MenuSounds::closeMenu);
    // Next on the last page closes the pop-up: with five pages, 4 + 1 reaches 5.
    if (currentOffer + 1 >= popUpSell.size()) return ExitSellUp();
    turnTo(currentOffer + 1);
}

void SellUp::b_buttonBack() {
    playSound(MenuSounds::closeMenu);
    // Page 0 has no predecessor, and turnTo takes an unsigned page.
    if (currentOffer > 0) turnTo(currentOffer - 1);
}

void SellUp::turnTo(std::size_t page) {
    currentOffer = page;
    for (std::size_t i = 0; i < popUpSell.size(); ++i) popUpSell[i]->setActive(i == page);
    back->setActive(page > 0);
    if (page == 0) exit->hide();
}

}  // namespace vellorin
