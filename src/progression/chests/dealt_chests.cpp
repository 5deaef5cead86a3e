#include "progression/chests/dealt_chests.h"

#include <charconv>

#include "profile/keys.h"
#include "profile/user_data.h"

namespace vellorin::dealt {
namespace {

// A record is its fields joined by this, which no card's name holds.
constexpr char separator = '|';
constexpr std::size_t handSlots = 5;

std::vector<std::string_view> fieldsOf(std::string_view record) {
    std::vector<std::string_view> fields;
    while (!record.empty()) {
        const std::size_t end = std::min(record.find(separator), record.size());
        fields.push_back(record.substr(0, end));
        record.remove_prefix(std::min(end + 1, record.size()));
    }
    return fields;
}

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

const StoredText& handRecord(QualityCardCharacter quality, bool initial) {
    if (initial) return keys::welcomeHandDealt;
    return keys::handDealt.at(static_cast<std::size_t>(quality));
}

}  // namespace

std::optional<SpinChestDeal> spinChest(bool silver) {
    const std::string record = keys::spinChestDealt.get();
    const std::vector<std::string_view> fields = fieldsOf(record);
    if (fields.size() != 4) return std::nullopt;
    const auto stars = numberOf(fields[0]), coins = numberOf(fields[1]), diamonds = numberOf(fields[2]);
    const Ref<CharacterCard> card =
        cardOf(fields[3], silver ? QualityCardCharacter::silver : QualityCardCharacter::bronze);
    if (!stars || !coins || !diamonds || !card) return std::nullopt;
    return SpinChestDeal{*stars, *coins, *diamonds, card};
}

void keep(const SpinChestDeal& deal) {
    const std::string record = std::to_string(deal.stars) + separator + std::to_string(deal.coins) + separator +
                               std::to_string(deal.diamonds) + separator + deal.card->m_nameCard;
    keys::spinChestDealt.set(record);
}

void strikeSpinChest() {
    keys::spinChestDealt.set("");
}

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

std::optional<Hand> hand(QualityCardCharacter quality, bool initial) {
    const std::string record = handRecord(quality, initial).get();
    const std::vector<std::string_view> fields = fieldsOf(record);
    if (fields.size() < 2 || fields.size() > handSlots + 1) return std::nullopt;
    Hand dealt;
    for (std::size_t index = 1; index < fields.size(); ++index) {
        const Ref<CharacterCard> card = cardOf(fields[index], quality);
        if (!card || (initial && card->dontInitialCharacter) || std::ranges::count(dealt.cards, card) > 0) {
            return std::nullopt;
        }
        dealt.cards.push_back(card);
    }
    const auto pick = numberOf(fields[0]);
    if (!pick || *pick < 0 || *pick > static_cast<int>(dealt.cards.size())) return std::nullopt;
    dealt.pick = *pick;
    return dealt;
}

void keep(QualityCardCharacter quality, bool initial, const Hand& hand) {
    std::string record = std::to_string(hand.pick);
    for (const auto& card : hand.cards) record += separator + card->m_nameCard;
    handRecord(quality, initial).set(record);
}

void strikeHand(QualityCardCharacter quality, bool initial) {
    handRecord(quality, initial).set("");
}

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
