/*
 * Turns a card's quality and level into its salary and moves a card's identity between cards.
 * identity() and SetMyIdentity() are a pair that must cover the same fields, because derived cards
 * copy a roster card through them. The salary does not travel with the identity: it is worked out
 * from the copied level and quality.
 */
#include "progression/characters/character_card.h"

namespace vellorin {

namespace {

struct Grade {
    int powerUpSlots = 0;
    int startingCoins = 0;  // each further level adds half of it
    int diamondsPerLevel = 0;
};

// Indexed by the numeric value of the quality, so the order must stay that of the enum.
constexpr std::array<Grade, 4> grades{{{1, 250, 1}, {2, 500, 2}, {3, 1000, 3}, {4, 3000, 4}}};

}  // namespace

CardIdentity CharacterCard::identity() const {
    return {.name = m_nameCard,
            .description = m_description,
            .mainImage = m_mainImage,
            .allCharacterImages = m_ImagesCharacter,
            .positionMainImage = m_positionMainImage,
            .positionMainImage2 = m_positionMainImage2,
            .quality = m_qualityCard,
            .qualityImages = m_CardQualityImages,
            .myPowerUps = m_myPowerUps,
            .currentLevel = m_levelOfCard};
}

// Leaves the salary fields as they were; they follow at the next CalculateCurrentsSalarys().
void CharacterCard::SetMyIdentity(const CardIdentity& identity) {
    m_nameCard = identity.name;
    m_description = identity.description;
    m_mainImage = identity.mainImage;
    m_ImagesCharacter = identity.allCharacterImages;
    m_positionMainImage = identity.positionMainImage;
    m_positionMainImage2 = identity.positionMainImage2;
    m_qualityCard = identity.quality;
    m_CardQualityImages = identity.qualityImages;
    m_myPowerUps = identity.myPowerUps;
    m_levelOfCard = identity.currentLevel;
}

void CharacterCard::CalculateCurrentsSalarys() {
    const auto quality = static_cast<std::size_t>(m_qualityCard);
    // A quality outside the table gets an empty grade, and so no slots and no pay.
    const Grade grade = quality < grades.size() ? grades[quality] : Grade{};
    const long long level = m_levelOfCard;
    m_howManyPowerApps = grade.powerUpSlots;
    m_startingSalary = grade.startingCoins;
    // A silver card at level 3 earns 500 + 2 * 250 = 1000 coins and 3 * 2 = 6 diamonds. The sums
    // are done in long long so that a huge level is capped rather than overflowing.
    m_currentCoinsSalary = saturate(grade.startingCoins + (level - 1) * (grade.startingCoins / 2));
    m_currentDiamontSalary = saturate(level * grade.diamondsPerLevel);
}

Ref<CharacterCard> findCard(const CardList& cards, std::string_view name) {
    const auto found = std::ranges::find_if(cards, [name](const auto& card) { return card->m_nameCard == name; });
    return found == cards.end() ? nullptr : *found;
}

void logUnknownCard(std::string_view name) {
    logLine("No character card is called " + std::string(name));
}

}  // namespace vellorin
