#include "progression/chests/line_chest.h"

#include "profile/manager_sounds.h"

namespace vellorin {

void LineChest::start() {
    countDiamantIWillPay = randomRange(100, 125);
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
    ManagerChest::instance->FinishChest(false);
    playSound(GameSounds::buttonOk);
}

}  // namespace vellorin
