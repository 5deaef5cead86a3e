/*
 * Deals a hand of character cards, or restores the one kept for the same quality and origin, and
 * pays the picked card. InitCharacterChest fills the slots, HandIsDealt repeats a kept pick,
 * B_GetWinnerCard stores a pick and plays it, and Collect pays and strikes the record. quality_
 * and from_ together name that record, so they are set before it is read.
 */
#include "progression/chests/characters_chest.h"

#include "profile/manager_sounds.h"
#include "progression/characters/characters_manager.h"
#include "progression/chests/dealt_chests.h"

namespace vellorin {

void CharactersChest::InitCharacterChest(QualityCardCharacter chests, bool initial, bool inGame) {
    isInitial = initial;
    soundInGame = inGame;
    (initial ? *welcomeScreen : object()).show();

    quality_ = chests;
    // Only the lines bar opens a character chest inside a machine.
    from_ = initial ? dealt::HandFrom::welcome : inGame ? dealt::HandFrom::linesBar : dealt::HandFrom::store;
    if (const auto kept = dealt::hand(chests, from_)) {
        hand_ = kept->cards;
        keptPick_ = kept->pick;
    } else {
        hand_ = CharactersManager::instance->GiveMeCards(chests, initial);
        // Stored as soon as it is dealt, so closing the game before a pick cannot bring other
        // cards.
        keepHand();
    }
    for (std::size_t i = 0; i < slots; ++i) {
        if (i < hand_.size()) {
            myCards[i]->GetTheCard().CopyCharacter(*hand_[i]);
        } else {
            myCards[i]->object().hide();
        }
    }
    chestPictures.show(chestsSprites.at(static_cast<std::size_t>(chests)));
    if (chests == QualityCardCharacter::bronze) return;
    for (const auto& spare : cardsForPutOff) spare->hide();
}

void CharactersChest::HandIsDealt() {
    if (keptPick_ > 0) B_GetWinnerCard(keptPick_);
}

// Cards are counted from 1 and slots from 0: card 3 is slot 2. The pick is stored before the
// events run, so closing during the animation keeps it.
void CharactersChest::B_GetWinnerCard(int cardWinner) {
    winner_ = static_cast<std::size_t>(cardWinner - 1);
    keptPick_ = cardWinner;
    keepHand();
    nameWinner->text = picked().GetNameCard();
    winnerCard[winner_].raise();
    b_ShowWinnerCard();
    B_finalStats();
    soundInGame ? playSound(GameSounds::selectionOfTheAward) : playSound(MenuSounds::selectionOfTheAward);
}

void CharactersChest::b_ShowWinnerCard() {
    for (std::size_t i = 0; i < slots; ++i) {
        // The frame is a component of the card's parent, so each card must lie directly inside its
        // frame.
        auto& frame = *myCards[i]->object().parent()->get<CardBonusDiario>();
        i == winner_ ? frame.PutEffect() : frame.RemoveEffect();
    }
}

void CharactersChest::keepHand() const {
    dealt::keep(quality_, from_, {.cards = hand_, .pick = keptPick_});
}

void CharactersChest::Collect() {
    // Goes first, so that a repeated touch neither adds the character again nor finishes the chest
    // twice.
    if (!beginPayment()) return;
    profile().NewCharacter(picked().GetTheCard());
    // Without this the next chest of the same quality and origin would deal the paid hand again.
    dealt::strikeHand(quality_, from_);
    ManagerChest::instance->FinishChest(false);
    soundInGame ? playSound(GameSounds::buttonOk) : playSound(MenuSounds::buttonOk);
    if (isInitial) ManagerChest::instance->OpenLobbyFirstTimeGameInit();
}

}  // namespace vellorin
