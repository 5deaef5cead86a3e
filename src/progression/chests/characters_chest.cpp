#include "progression/chests/characters_chest.h"

#include "profile/manager_sounds.h"
#include "progression/characters/characters_manager.h"

namespace vellorin {

void CharactersChest::InitCharacterChest(QualityCardCharacter chests, bool initial, bool inGame) {
    isInitial = initial;
    soundInGame = inGame;
    (initial ? *welcomeScreen : object()).show();

    const CardList hand = CharactersManager::instance->GiveMeCards(chests, initial);
    for (std::size_t i = 0; i < slots; ++i) {
        if (i < hand.size()) {
            myCards[i]->GetTheCard().CopyCharacter(*hand[i]);
        } else {
            myCards[i]->object().hide();
        }
    }
    chestPictures.show(chestsSprites.at(static_cast<std::size_t>(chests)));
    if (chests == QualityCardCharacter::bronze) return;
    for (const auto& spare : cardsForPutOff) spare->hide();
}

void CharactersChest::B_GetWinnerCard(int cardWinner) {
    winner_ = static_cast<std::size_t>(cardWinner - 1);
    nameWinner->text = picked().GetNameCard();
    winnerCard[winner_].raise();
    b_ShowWinnerCard();
    B_finalStats();
    soundInGame ? playSound(GameSounds::selectionOfTheAward) : playSound(MenuSounds::selectionOfTheAward);
}

void CharactersChest::b_ShowWinnerCard() {
    for (std::size_t i = 0; i < slots; ++i) {
        auto& frame = *myCards[i]->object().parent()->get<CardBonusDiario>();
        i == winner_ ? frame.PutEffect() : frame.RemoveEffect();
    }
}

void CharactersChest::Collect() {
    if (!beginPayment()) return;
    profile().NewCharacter(picked().GetTheCard());
    ManagerChest::instance->FinishChest(false);
    soundInGame ? playSound(GameSounds::buttonOk) : playSound(MenuSounds::buttonOk);
    if (isInitial) ManagerChest::instance->OpenLobbyFirstTimeGameInit();
}

}  // namespace vellorin
