/*
 * Counts the finished game into the machine's points, lights that many lamps one by one, and opens
 * the chest when the third is lit. Each showing starts at B_CheckAndActive, so the state that must
 * outlast a showing sits in members: currentDobleBonus tells that the game was counted,
 * prizeTaken_ that the prize was added, and dontTurnOn that only the result is left to show. The
 * chest reaches the meter through `instance`, first with takePrize at the pick.
 */
#include "slot/bonus/doble_bonus_manager.h"

#include <algorithm>
#include <string>
#include <utility>

#include "profile/localized.h"
#include "profile/manager_sounds.h"
#include "profile/user_data.h"
#include "progression/chests/manager_chest.h"
#include "slot/bonus/bonus.h"
#include "slot/bonus/doble_bonus_chest.h"

namespace vellorin {
namespace {

constexpr Localized goalText{.es = "Consigue 3 bonus para ganar el cofre especial",
                             .pt = "Obtenha 3 bônus para ganhar o baú especial",
                             .en = "Get 3 bonuses to win the special chest"};
constexpr Localized completedText{.es = "¡ Felicitaciones completaste el cofre especial !",
                                  .pt = "Parabéns! você completou o baú especial!",
                                  .en = "Congratulations! you have completed the special chest!"};

// A prize of 25 gives "+ 25"; none gives a single space instead of a zero.
std::string extraText(int prize) {
    return prize > 0 ? "+ " + std::to_string(prize) : " ";
}

}  // namespace

void DobleBonusManager::start() {
    instance = this;
    b_CheckAndUpdateDescription();
}

void DobleBonusManager::b_CheckAndUpdateDescription() {
    description->text = goalText.str();
}

void DobleBonusManager::B_CheckAndActive() {
    AllOff();
    if (dontTurnOn) {
        after(1s, [this] {
            resultDobleBonus->show();
            butonCollect->show();
        });
        return;
    }
    // Not 0 means that this game was counted already, so a second showing only replays the lamps.
    // With 2 points stored, the game makes 3. AddDobleBonusPoints is handed the new total, not the
    // step, just as a 0 empties the meter in takePrize.
    if (currentDobleBonus == 0) {
        currentDobleBonus = saturatingAdd(std::max(profile().GetDobleBonusPoints(), 0), 1);
        profile().AddDobleBonusPoints(currentDobleBonus);
    }
    index = 0;
    after(1s, [this] { ActiveThis(); });
    // Not before the result has risen into place, so that a touch meant for the playfield cannot dismiss it unseen.
    if (currentDobleBonus < lampCount) after(resultRisesIn, [this] { butonCollect->show(); });
}

void DobleBonusManager::ActiveThis() {
    object().show();
    PrenderEfectoBonus();
}

// Calls itself through the timer until the lamps match the points. With 2 points and the default
// 0.3 s, the lamps light after 0.3 s and a further 0.6 s, and the third call stops. The full meter
// is tested first, so 3 points or more lead to the chest and index never passes the last lamp.
void DobleBonusManager::PrenderEfectoBonus() {
    if (index == lampCount) return ActivarPagarPremio();
    if (index == currentDobleBonus) return;
    after(timeConfigurable * (index + 1), [this] {
        setLamp(index++, true);
        playSound(GameSounds::doblebonusChargedOne);
        PrenderEfectoBonus();
    });
}

void DobleBonusManager::ActivarPagarPremio() {
    tween(*cofreDoubleBonus).punchScale(Vec3::all(0.1f), 1s, 5, 1);
    description->text = completedText.str();
    playSound(GameSounds::doblebonusChargedAll);
    // A chest whose hand was on show when the game was closed opens again by itself, with that hand.
    if (DobleBonusChest::dealtIn(profile().currentSlot)) return b_PayDobleBonus();
    buttonCollectDobleBonus->show();
}

void DobleBonusManager::b_PayDobleBonus() {
    buttonCollectDobleBonus->hide();
    ManagerChest::instance->PayChest(Chests::DobleBonusChest);
}

void DobleBonusManager::takePrize(int moneyDoble, int starsDoble, int diamantDoble) {
    // The first call wins: the pick adds the prize, and the call from DobleBonusHasFinished then
    // changes nothing.
    if (std::exchange(prizeTaken_, true)) return;
    bonusManager->bonusMain->AddExtraAwardDobleBonus(moneyDoble, diamantDoble, starsDoble);
    profile().AddDobleBonusPoints(0);
}

void DobleBonusManager::DobleBonusHasFinished(int moneyDoble, int starsDoble, int diamantDoble) {
    diamantExtra->text = extraText(diamantDoble);
    moneyExtra->text = extraText(moneyDoble);
    starExtra->text = extraText(starsDoble);
    takePrize(moneyDoble, starsDoble, diamantDoble);
    // From now on a showing brings up the chest's result and the way on, without counting or
    // lighting lamps.
    dontTurnOn = true;
}

void DobleBonusManager::countedBefore(int moneyDoble, int starsDoble, int diamantDoble) {
    // At least 1, because a pick has emptied the stored points and a 0 here would make
    // B_CheckAndActive count the game again.
    currentDobleBonus = std::max(profile().GetDobleBonusPoints(), 1);
    if (moneyDoble == 0 && starsDoble == 0 && diamantDoble == 0) return;
    // Set before the call below, which would otherwise add the prize to the winnings a second
    // time.
    prizeTaken_ = true;
    DobleBonusHasFinished(moneyDoble, starsDoble, diamantDoble);
}

void DobleBonusManager::AllOff() {
    for (int lamp = 0; lamp < lampCount; ++lamp) setLamp(lamp, false);
}

void DobleBonusManager::setLamp(int lamp, bool lit) {
    bonusOn[static_cast<std::size_t>(lamp)]->setActive(lit);
    bonusOff[static_cast<std::size_t>(lamp)]->setActive(!lit);
}

}  // namespace vellorin
