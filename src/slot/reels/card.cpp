/*
 * Gets a symbol from the current game, scripted, random or wild, and passes it to
 * ChangeThisCardToAEspecificCard, which sets myCard and the picture together so that they agree.
 */
#include "slot/reels/card.h"

#include "results/general_info.h"

namespace vellorin {

void Card::ChangeIACard(int row, int reel) {
    ChangeThisCardToAEspecificCard(GeneralInfo::infoCurrentGame->GetEspecificCard(row, reel));
}

void Card::ChangeCard() {
    ChangeThisCardToAEspecificCard(GeneralInfo::infoCurrentGame->GetCard());
}

void Card::ChangeThisCardToAWild() {
    ChangeThisCardToAEspecificCard(GeneralInfo::infoCurrentGame->GetWild());
}

void Card::ChangeThisCardToAEspecificCard(CardInfo& symbol) {
    myCard = symbol;
    if (auto* picture = object().get<Image>()) picture->picture = symbol.sprite;
}

}  // namespace vellorin
