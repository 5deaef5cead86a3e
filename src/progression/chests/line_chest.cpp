/*
 * Pays a machine's line chest. `start` shows the kept amount or draws and keeps a new one, and
 * `Collect` credits that same amount, strikes the record and closes the screen.
 */
#include "progression/chests/line_chest.h"

#include "profile/manager_sounds.h"
#include "progression/chests/dealt_chests.h"

namespace vellorin {

void LineChest::start() {
    // Remembered so that `Collect` strikes the very record that was read or written here.
    machine_ = profile().currentSlot;
    const auto kept = dealt::lineChest(machine_);
    // 100 to 124 is taken as kept; 125 is replaced by a new draw.
    if (kept && *kept >= fewestDiamonds && *kept <= mostDiamonds) {
        countDiamantIWillPay = *kept;
    } else {
        countDiamantIWillPay = randomRange(fewestDiamonds, mostDiamonds + 1);
        dealt::keepLineChest(machine_, countDiamantIWillPay);
    }
    textMeshResultDiamant->setNumber(countDiamantIWillPay);
    title->text = Localized{.es = "Diamantes", .pt = "Diamantes", .en = "Diamond"}.str();
    prize->set(Consumibles::diamond, countDiamantIWillPay);
    playSound(GameSounds::openChest);
}

void LineChest::PlaySoundOpenChest() {
    playSound(GameSounds::raiseTurnCard);
    after(1.8s, [] { playSound(GameSounds::bonusFinishing); });
}

void LineChest::Collect() {
    if (!beginPayment()) return;
    profile().AddDiamond(countDiamantIWillPay);
    dealt::strikeLineChest(machine_);
    ManagerChest::instance->FinishChest(false);
    playSound(GameSounds::buttonOk);
}

}  // namespace vellorin
