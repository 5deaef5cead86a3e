// What a chest has dealt, kept from the frame of the deal to the frame of its collect's credit. A chest that the game
// was closed on comes back with the same contents, so that no chest or hand once dealt is dealt again. Each kind of
// chest has one record. A record that holds what its chest could not deal (an unknown card, one of another quality, or
// an amount outside the draw, which the chest itself checks) is dropped and the chest is dealt afresh; a record is
// never mended into a larger prize.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "profile/machines.h"
#include "progression/characters/character_card.h"

namespace vellorin::dealt {

// A spin chest: the draw for one chest, and the saved chests that it stands for, as it was first shown. A chest saved
// after that is not among them, and waits for the next spin chest.
struct SpinChestDeal {
    int stars = 0, coins = 0, diamonds = 0;
    Ref<CharacterCard> card;
    int multiplier = 0;  // 0 in a record kept before the multiplier was kept with it
};
// Its card is of the quality due, or, in a record that keeps its multiplier, of the quality that was due when it was
// shown: the chests saved since, which choose the quality of the next card, do not change a card once shown.
std::optional<SpinChestDeal> spinChest(bool silverDue);
void keep(const SpinChestDeal& deal);
void strikeSpinChest();
// The multiplier of the spin chest's record alone, without its card, which the roster may not hold yet; 0 for none.
int spinChestMultiplier();

// The diamonds of a machine's line chest; none when nothing is kept.
std::optional<int> lineChest(Slots machine);
void keepLineChest(Slots machine, int diamonds);
void strikeLineChest(Slots machine);

// The five prizes of a machine's double-bonus chest, in card order, and the stake by which its coins were drawn.
struct DobleBonusDeal {
    int stake = 0;
    std::array<int, 5> prizes{};
};
std::optional<DobleBonusDeal> dobleBonusChest(Slots machine);
void keep(Slots machine, const DobleBonusDeal& deal);
void strikeDobleBonusChest(Slots machine);

// A hand of characters to pick from, and the card picked, 1 to the hand's size, or 0 before a pick. The welcome hand
// has a record of its own; the store's hands and the lines bar's one each for each quality, so that a hand dealt by
// one never opens in the other.
struct Hand {
    CardList cards;
    int pick = 0;
};
enum class HandFrom { welcome, store, linesBar };
std::optional<Hand> hand(QualityCardCharacter quality, HandFrom from);
void keep(QualityCardCharacter quality, HandFrom from, const Hand& hand);
void strikeHand(QualityCardCharacter quality, HandFrom from);

// The card of a special offer of the store, by quality.
Ref<CharacterCard> offerCard(QualityCardCharacter quality);
void keepOfferCard(QualityCardCharacter quality, const CharacterCard& card);
void strikeOfferCard(QualityCardCharacter quality);

}  // namespace vellorin::dealt
