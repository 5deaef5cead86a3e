/*
 * Rebuilds four pools from the roster and draws from them at random. The pools hold handles to the
 * roster's own cards, and a hand removes what it draws, so most calls load the pools afresh before
 * drawing. The welcome pool is the exception, and is allowed to run down from one welcome hand to
 * the next.
 */
#include "progression/characters/characters_manager.h"

#include "profile/user_data.h"

namespace vellorin {

namespace {

constexpr std::size_t bronzeHand = 5;
constexpr std::size_t preciousHand = 3;
constexpr int bronzeRedraws = 2;

int randomIndex(const CardList& pool) {
    return randomRange(0, static_cast<int>(pool.size()));
}

// The index is not looked at when the pool is empty, so callers may pass whatever they drew.
Ref<CharacterCard> cardAt(const CardList& pool, int index) {
    return pool.empty() ? nullptr : pool[static_cast<std::size_t>(index)];
}

// Erasing each drawn card from the pool is what keeps the hand free of repeats. It changes the
// caller's pool, and stops early when that runs out.
CardList drawFrom(CardList& pool, std::size_t count) {
    CardList hand;
    while (hand.size() < count && !pool.empty()) {
        const auto drawn = pool.begin() + randomIndex(pool);
        hand.push_back(*drawn);
        pool.erase(drawn);
    }
    return hand;
}

}  // namespace

void CharactersManager::LoadCharacters() {
    // Without the clearing, each reload would add the whole roster again and a hand could hold the
    // same card twice.
    for (CardList* pool : {&bronzeCharacters, &initialBronzeCharacters, &silverCharacters, &goldCharacters})
        pool->clear();
    for (const auto& card : profile().getAllCharacters()) {
        if (card->m_qualityCard == QualityCardCharacter::silver) silverCharacters.push_back(card);
        if (card->m_qualityCard == QualityCardCharacter::gold) goldCharacters.push_back(card);
        // Diamont cards enter no pool and are never dealt at random.
        if (card->m_qualityCard != QualityCardCharacter::bronze) continue;
        bronzeCharacters.push_back(card);
        if (!card->dontInitialCharacter) initialBronzeCharacters.push_back(card);
    }
}

// With 12 cards in the welcome pool, two hands leave 2, too few for a third, so that one reloads
// first. Any other load in between fills the pool earlier.
CardList CharactersManager::GiveMeCards(QualityCardCharacter quality, bool initial) {
    // Welcome hands use up their pool, which is filled again only when it cannot give another.
    if (!initial || initialBronzeCharacters.size() < bronzeHand) LoadCharacters();
    switch (quality) {
        case QualityCardCharacter::bronze:
            return drawFrom(initial ? initialBronzeCharacters : bronzeCharacters, bronzeHand);
        case QualityCardCharacter::silver:
            return drawFrom(silverCharacters, preciousHand);
        case QualityCardCharacter::gold:
            return drawFrom(goldCharacters, preciousHand);
        default:
            // Five empty handles, not an empty list: callers must check each card.
            return CardList(bronzeHand);
    }
}

Ref<CharacterCard> CharactersManager::GiveBronzeCharacter() {
    LoadCharacters();
    int index = randomIndex(bronzeCharacters);
    // Compares places in the pool, not cards. At most two redraws are made, so a repeat stays
    // possible and a pool of one card still ends the loop.
    for (int redraw = 0; redraw < bronzeRedraws && index == lastNumberCharacter; ++redraw) {
        index = randomIndex(bronzeCharacters);
    }
    lastNumberCharacter = index;
    return cardAt(bronzeCharacters, index);
}

Ref<CharacterCard> CharactersManager::GiveSilverCharacter() {
    LoadCharacters();
    return cardAt(silverCharacters, randomIndex(silverCharacters));
}

Ref<CharacterCard> CharactersManager::GiveGoldCharacter() {
    LoadCharacters();
    return cardAt(goldCharacters, randomIndex(goldCharacters));
}

Ref<CharacterCard> CharactersManager::GetSpecificCharacter(std::string_view name) {
    LoadCharacters();
    if (const auto card = profile().GetCardFromAllCharacters(name)) return card;
    logUnknownCard(name);
    return cardAt(profile().getAllCharacters(), 0);
}

}  // namespace vellorin
