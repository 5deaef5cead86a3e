// The salary, in coins and diamonds, of a character that has finished a period of work.
#pragma once

#include "progression/characters/character_card_award.h"
#include "progression/chests/chest_screen.h"
#include "progression/chests/prize_card.h"

namespace vellorin {

class WorkCharactersChest : public ChestScreen {
public:
    Ref<PrizeCard> coins, diamonds;
    Ref<CharacterCardAward> workerCard;

    void SetWorker(const CharacterCard& characterCard);
    void PlaySoundOpenChest();
    void Collect();

private:
    void StartBonus();  // shows the salary

    int countDiamantIWillPay = 0, countMoneyIWillPay = 0;
};

}  // namespace vellorin
