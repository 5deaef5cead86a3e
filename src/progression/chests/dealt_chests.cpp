/*
 * Writes what a chest dealt as a line of text and reads it back. Each `keep` joins fields in a
 * fixed order; the matching reader splits them with `fieldsOf`, parses amounts with `numberOf` and
 * finds cards by name with `cardOf`. Writer and reader share only that order and count, so a
 * change to one must be made in the other. The readers of whole deals answer with everything or
 * nothing: one bad field drops the record. A line chest keeps a bare number instead, and a special
 * offer a bare name.
 */
#include "progression/chests/dealt_chests.h"

#include <charconv>

#include "profile/keys.h"
#include "profile/user_data.h"

namespace vellorin::dealt {
namespace {

// A record is its fields joined by this, which no card's name holds.
constexpr char separator = '|';
// The most cards a kept hand may hold. With the pick in front, its record has 2 to 6 fields.
constexpr std::size_t handSlots = 5;

// The views point into the caller's text, so that text must outlive them; the readers here hold it
// in a local string for this reason. "7||x" gives "7", "" and "x". A separator at the very end
// adds no empty field, and an empty record gives no fields.
std::vector<std::string_view> fieldsOf(std::string_view record) {
    std::vector<std::string_view> fields;
    while (!record.empty()) {
        // With no separator left, `find` answers npos, the largest value, so the minimum is the
        // record's length and the last field takes the rest.
        const std::size_t end = std::min(record.find(separator), record.size());
        fields.push_back(record.substr(0, end));
        // Steps over the field and its separator. The last field has no separator, and removing
        // more than the view holds would be undefined.
        record.remove_prefix(std::min(end + 1, record.size()));
    }
    return fields;
}

// The whole field must be one number that fits an int: "12" gives 12, while "", "12x", "+12" and
// an overflowing number give none. A minus sign is accepted, so callers check the range
// themselves.
std::optional<int> numberOf(std::string_view field) {
    int value = 0;
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
    if (error != std::errc{} || end != field.data() + field.size()) return std::nullopt;
    return value;
}

// A card of the roster that has this quality, or none.
Ref<CharacterCard> cardOf(std::string_view name, QualityCardCharacter quality) {
    Ref<CharacterCard> card = profile().GetCardFromAllCharacters(name);
    if (!card || card->m_qualityCard != quality) return nullptr;
    return card;
}

// The welcome hand ignores the quality here. The other two sources use the quality as an index, so
// the enum's order is part of how records are stored.
const StoredText& handRecord(QualityCardCharacter quality, HandFrom from) {
    if (from == HandFrom::welcome) return keys::welcomeHandDealt;
    const auto index = static_cast<std::size_t>(quality);
    return from == HandFrom::linesBar ? keys::linesBarHandDealt.at(index) : keys::handDealt.at(index);
}

}  // namespace

// "3|500|20|Name|2" reads as 3 stars, 500 coins, 20 diamonds, that card and multiplier 2. The same
// record without "|2" is still accepted, with multiplier 0, but then its card must be of the
// quality due now.
std::optional<SpinChestDeal> spinChest(bool silverDue) {
    const std::string record = keys::spinChestDealt.get();
    const std::vector<std::string_view> fields = fieldsOf(record);
    if (fields.size() != 4 && fields.size() != 5) return std::nullopt;
    const auto stars = numberOf(fields[0]), coins = numberOf(fields[1]), diamonds = numberOf(fields[2]);
    const auto due = silverDue ? QualityCardCharacter::silver : QualityCardCharacter::bronze;
    const auto other = silverDue ? QualityCardCharacter::bronze : QualityCardCharacter::silver;
    Ref<CharacterCard> card = cardOf(fields[3], due);
    // A record that keeps its multiplier was written as the chest was shown, whichever card was due then.
    if (!card && fields.size() == 5) card = cardOf(fields[3], other);
    // A missing multiplier becomes 0 and passes; one that is present but unreadable stays empty,
    // and the test below drops the record.
    const auto multiplier = fields.size() == 5 ? numberOf(fields[4]) : std::optional<int>(0);
    if (!stars || !coins || !diamonds || !card || !multiplier || *multiplier < 0) return std::nullopt;
    return SpinChestDeal{*stars, *coins, *diamonds, card, *multiplier};
}

// Writes all five fields, so its records take the reader's branch that allows either quality. The
// deal must hold a card, because its name is read unchecked.
void keep(const SpinChestDeal& deal) {
    const std::string record = std::to_string(deal.stars) + separator + std::to_string(deal.coins) + separator +
                               std::to_string(deal.diamonds) + separator + deal.card->m_nameCard + separator +
                               std::to_string(deal.multiplier);
    keys::spinChestDealt.set(record);
}

// Softer than `spinChest`: an unreadable or negative multiplier counts as 0 here, where it would
// drop the whole deal there.
int spinChestMultiplier() {
    const std::string record = keys::spinChestDealt.get();
    const std::vector<std::string_view> fields = fieldsOf(record);
    if (fields.size() != 5) return 0;
    return std::max(numberOf(fields[4]).value_or(0), 0);
}

void strikeSpinChest() {
    keys::spinChestDealt.set("");
}

// 0 serves both as the default and as the struck value, so either means no chest. The upper and
// lower limits of the draw are left to LineChest.
std::optional<int> lineChest(Slots machine) {
    const int diamonds = prefs().getInt(keys::lineChestDealt(machine), 0);
    if (diamonds <= 0) return std::nullopt;
    return diamonds;
}

void keepLineChest(Slots machine, int diamonds) {
    prefs().setInt(keys::lineChestDealt(machine), diamonds);
}

void strikeLineChest(Slots machine) {
    prefs().setInt(keys::lineChestDealt(machine), 0);
}

// Needs exactly six fields, the stake and then the five prizes: "50|10|20|30|40|60" gives stake 50
// and a first prize of 10.
std::optional<DobleBonusDeal> dobleBonusChest(Slots machine) {
    const std::string record = prefs().getString(keys::dobleBonusChestDealt(machine));
    const std::vector<std::string_view> fields = fieldsOf(record);
    DobleBonusDeal deal;
    if (fields.size() != deal.prizes.size() + 1) return std::nullopt;
    const auto stake = numberOf(fields[0]);
    if (!stake) return std::nullopt;
    deal.stake = *stake;
    for (std::size_t card = 0; card < deal.prizes.size(); ++card) {
        const auto prize = numberOf(fields[card + 1]);
        if (!prize) return std::nullopt;
        deal.prizes[card] = *prize;
    }
    return deal;
}

void keep(Slots machine, const DobleBonusDeal& deal) {
    std::string record = std::to_string(deal.stake);
    for (const int prize : deal.prizes) record += separator + std::to_string(prize);
    prefs().setString(keys::dobleBonusChestDealt(machine), record);
}

void strikeDobleBonusChest(Slots machine) {
    prefs().setString(keys::dobleBonusChestDealt(machine), "");
}

// The pick comes first, then one to five names. "2|A|B|C" is a hand of three with the second card
// picked; "4|A|B|C" is dropped, since only three cards are there.
std::optional<Hand> hand(QualityCardCharacter quality, HandFrom from) {
    const bool initial = from == HandFrom::welcome;
    const std::string record = handRecord(quality, from).get();
    const std::vector<std::string_view> fields = fieldsOf(record);
    if (fields.size() < 2 || fields.size() > handSlots + 1) return std::nullopt;
    Hand dealt;
    for (std::size_t index = 1; index < fields.size(); ++index) {
        const Ref<CharacterCard> card = cardOf(fields[index], quality);
        // A repeated card spoils the hand, as does a welcome card that is barred from the first
        // hand.
        if (!card || (initial && card->dontInitialCharacter) || std::ranges::count(dealt.cards, card) > 0) {
            return std::nullopt;
        }
        dealt.cards.push_back(card);
    }
    // Read after the cards, because its upper limit is the number of cards found.
    const auto pick = numberOf(fields[0]);
    if (!pick || *pick < 0 || *pick > static_cast<int>(dealt.cards.size())) return std::nullopt;
    dealt.pick = *pick;
    return dealt;
}

void keep(QualityCardCharacter quality, HandFrom from, const Hand& hand) {
    std::string record = std::to_string(hand.pick);
    for (const auto& card : hand.cards) record += separator + card->m_nameCard;
    handRecord(quality, from).set(record);
}

void strikeHand(QualityCardCharacter quality, HandFrom from) {
    handRecord(quality, from).set("");
}

// The record is the name alone, with no fields to split. A name the roster lacks, or one of
// another quality, gives a null card.
Ref<CharacterCard> offerCard(QualityCardCharacter quality) {
    return cardOf(keys::offerCardDealt.at(static_cast<std::size_t>(quality)).get(), quality);
}

void keepOfferCard(QualityCardCharacter quality, const CharacterCard& card) {
    keys::offerCardDealt.at(static_cast<std::size_t>(quality)).set(card.m_nameCard);
}

void strikeOfferCard(QualityCardCharacter quality) {
    keys::offerCardDealt.at(static_cast<std::size_t>(quality)).set("");
}

}  // namespace vellorin::dealt
