// What a chest has dealt, kept from the frame of the deal to the frame of its collect's credit. A chest that the game
// was closed on comes back with the same contents, so that no chest or hand once dealt is dealt again. Each kind of
// chest has one record. A record that holds what its chest could not deal (an unknown card, one of another quality, or
// an amount outside the draw, which the chest itself checks) is dropped and the chest is dealt afresh; a record is
// never mended into a larger prize.
#pragma once

#include <optional>
#include <string>

#include "profile/machines.h"
#include "progression/characters/character_card.h"

namespace vellorin::dealt {

// A spin chest, for one chest: the multiplier of saved chests applies when it is shown.
struct SpinChestDeal {
    int stars = 0, coins = 0, diamonds = 0;
    Ref<CharacterCard> card;
};
std::optional<SpinChestDeal> spinChest(bool silver);
void keep(const SpinChestDeal& deal);
void strikeSpinChest();

// The diamonds of a machine's line chest; none when nothing is kept.
std::optional<int> lineChest(Slots machine);
void keepLineChest(Slots machine, int diamonds);
void strikeLineChest(Slots machine);

// A hand of characters to pick from, and the card picked, 1 to the hand's size, or 0 before a pick. The welcome hand
// has a record of its own; the other hands one for each quality.
struct Hand {
    CardList cards;
    int pick = 0;
};
std::optional<Hand> hand(QualityCardCharacter quality, bool initial);
void keep(QualityCardCharacter quality, bool initial, const Hand& hand);
void strikeHand(QualityCardCharacter quality, bool initial);

// The card of a special offer of the store, by quality.
Ref<CharacterCard> offerCard(QualityCardCharacter quality);
void keepOfferCard(QualityCardCharacter quality, const CharacterCard& card);
void strikeOfferCard(QualityCardCharacter quality);

}  // namespace vellorin::dealt
