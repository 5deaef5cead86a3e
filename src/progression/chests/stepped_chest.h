// A chest that is opened touch by touch: one currency at a time, and last a character card. All of it is dealt when
// the chest is shown, and nothing is credited until all of it is collected together. The spin chest and the special
// offers are such chests.
#pragma once

#include <vector>

#include "platform/touch.h"
#include "progression/characters/character_card_award.h"
#include "progression/chests/award_cards.h"
#include "progression/chests/chest_screen.h"
#include "progression/chests/prize_card.h"

namespace vellorin {

class SteppedChest : public ChestScreen {
public:
    Ref<Button> chestButton;  // takes the touches that reveal the currencies
    Ref<Object> lastChest;    // takes its place for the character
    Ref<PrizeCard> prize;
    Ref<Label> title;
    Ref<CharacterCardAward> cardCharacter, cardCharacterFinalResult;
    Ref<Label> levelOFCharacterText;
    std::vector<Ref<CoinCardAward>> results;  // the summary: one card for each currency, in the order of the steps

    // The chest was touched: shows the current award.
    void StartPayChest();
    // An award has been revealed; a second later the chest is ready for the next.
    void FinishAnimationPay();
    void DoSomething();
    void b_SetCharacterAward();

protected:
    struct Award {
        Consumibles currency;
        int amount;
    };

    // The card, and the currencies in the order in which they are shown.
    void deal(Ref<CharacterCard> card, std::vector<Award> awards);
    // Titles the character. For one that is owned it announces the level that it rises to, and answers true.
    bool announceCharacter(const Localized& heading, int levelsGained);
    void payCurrencies();

    Ref<CharacterCard> cardCharacterThatIWillPay;
    std::size_t IndexSteps = 0;

private:
    void ActualizeShowChest();  // shows the current award

    std::vector<Award> awards_;
    int m_levelOfCharacter = 0;  // 0: not owned
};

}  // namespace vellorin
