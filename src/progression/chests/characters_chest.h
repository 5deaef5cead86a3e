// A hand of character cards of one quality, of which the player keeps one: it joins the collection or, if it is owned,
// gains a level. The first launch opens it as the welcome chest, behind a screen of greeting. The hand and the pick are
// kept until the collect, so that a chest closed unpaid deals the same hand again, with the same card picked.
#pragma once

#include <array>
#include <vector>

#include "progression/chests/award_cards.h"
#include "progression/chests/chest_pictures.h"
#include "progression/chests/chest_screen.h"
#include "progression/chests/dealt_chests.h"

namespace vellorin {

class CharactersChest : public ChestScreen {
public:
    static constexpr std::size_t slots = 5;

    std::array<Ref<CardAward>, slots> myCards;  // each lies in a `CardBonusDiario`
    std::array<EventList, slots> winnerCard;    // run when that card is picked
    EventList finalStats;                       // run after any pick
    Ref<Label> nameWinner;
    Ref<Object> welcomeScreen;
    ChestPictures chestPictures;
    std::array<ChestLook, 3> chestsSprites;   // by quality: bronze, silver, gold
    std::vector<Ref<Object>> cardsForPutOff;  // what only a hand of five needs

    void InitCharacterChest(QualityCardCharacter chests, bool initial, bool inGame);
    // All cards lie face up: a pick kept from before the game was closed is made again.
    void HandIsDealt();
    // Picks card 1 to 5.
    void B_GetWinnerCard(int cardWinner);
    void b_ShowWinnerCard();
    void B_finalStats() { finalStats.raise(); }
    void Collect();

private:
    CardAward& picked() const { return *myCards.at(winner_); }

    void keepHand() const;

    CardList hand_;
    QualityCardCharacter quality_ = QualityCardCharacter::bronze;
    int keptPick_ = 0;        // 1 to 5, or 0 for none
    std::size_t winner_ = 2;  // without a pick, the third card is paid
    bool soundInGame = false;
    bool isInitial = false;
    dealt::HandFrom from_ = dealt::HandFrom::store;  // the record that keeps its hand
};

}  // namespace vellorin
