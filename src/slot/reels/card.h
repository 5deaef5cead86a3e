// Something that shows one of the theme's symbols. The Image on its object, if it has one, follows every change.
#pragma once

#include "results/card_info.h"

namespace vellorin {

class Card : public Behaviour {
public:
    Ref<CardInfo> myCard;

    CardInfo& GetMyInfo() const { return *myCard; }

    // Takes the symbol on which this cell stops in the current spin.
    void ChangeIACard(int row, int reel);
    // Takes any symbol, at random.
    void ChangeCard();
    void ChangeThisCardToAWild();
    void ChangeThisCardToAEspecificCard(CardInfo& symbol);
};

}  // namespace vellorin
