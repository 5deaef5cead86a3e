/*
 * Shows a worker's salary and credits it on collection. SetWorker must come first, as it takes the
 * amounts that both the display and Collect use.
 */
#include "progression/chests/work_characters_chest.h"

#include "profile/manager_sounds.h"

namespace vellorin {

void WorkCharactersChest::SetWorker(const CharacterCard& characterCard) {
    workerCard->CopyCharacter(characterCard);
    // Copied here, so what is collected equals what was shown even if the card's salary changes
    // meanwhile.
    countMoneyIWillPay = characterCard.m_currentCoinsSalary;
    countDiamantIWillPay = characterCard.m_currentDiamontSalary;
    StartBonus();
}

void WorkCharactersChest::StartBonus() {
    diamonds->set(Consumibles::diamond, countDiamantIWillPay);
    coins->set(Consumibles::money, countMoneyIWillPay);
    playSound(MenuSounds::payCharacterWorked);
    for (const Seconds moment : {1.2s, 1.6s}) after(moment, [] { playSound(MenuSounds::showCardAward2); });
    PlaySoundOpenChest();
}

void WorkCharactersChest::PlaySoundOpenChest() {
    playSound(MenuSounds::raiseTurnCard);
}

void WorkCharactersChest::Collect() {
    // This guard comes before any credit, so a refused payment changes no balance.
    if (!beginPayment()) return;
    profile().AddDiamond(countDiamantIWillPay);
    profile().AddMoney(countMoneyIWillPay);
    ManagerChest::instance->FinishChestAndOnMainCanvas();
    playSound(MenuSounds::buttonOk);
    coins->finishCount();
    diamonds->finishCount();
}

}  // namespace vellorin
