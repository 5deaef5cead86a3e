// The profile's character cards: which are owned, at what level, and which is the main one.
#include <algorithm>

#include "profile/user_data.h"
#include "profile/user_data_manager.h"
#include "progression/characters/characters_manager.h"

namespace vellorin {

// Puts the card of each active child in allCharacters, and those with a stored level above zero in
// characterThatIHave as well. Both lists are appended to and not cleared, so a second call would
// list the cards twice.
void UserData::loadCharacters() {
    const Object* container = engine().find(persistentName::characters);
    if (!container) return;
    const std::string mainName = keys::mainCharacter.get();
    for (const auto& child : container->children()) {
        auto* card = child->get<CharacterCard>();
        if (!card || !child->activeSelf()) continue;
        allCharacters.emplace_back(card);
        const int level = prefs().getInt(card->m_nameCard);
        if (level <= 0) continue;
        NewCharacterInitial(*card, level);
        if (card->m_nameCard == mainName) SetMainCurrentCharacter(*card);
    }
}

// Falls back in order: the main card already set, then the first card owned, then a bronze one
// from CharactersManager. A fallback is remembered in mainCurrentCharacter but not written to
// keys::mainCharacter. The result is null only when no card is owned and none is given, so callers
// must check it.
Ref<CharacterCard> UserData::MainCurrentCharacter() {
    if (mainCurrentCharacter) return mainCurrentCharacter;
    logLine("esta vacio el personaje principal, si no estoy probando el juego desde el inicio esta bien");
    if (characterThatIHave.empty()) {
        logLine("no tengo personajes, me genero uno random de bronze");
        const auto lent = CharactersManager::instance->GiveBronzeCharacter();
        if (!lent) return nullptr;
        characterThatIHave.push_back(lent);
    }
    return mainCurrentCharacter = characterThatIHave.front();
}

// Asks the stored levels and not characterThatIHave, so a card that MainCurrentCharacter only put
// in the list does not count by that alone.
bool UserData::ownsACard() const {
    return std::ranges::any_of(allCharacters, [](const auto& card) { return prefs().getInt(card->m_nameCard) > 0; });
}

void UserData::SetMainCurrentCharacter(CharacterCard& card) {
    mainCurrentCharacter = card;
    keys::mainCharacter.set(card.m_nameCard);
}

void UserData::SetMainCharacter(std::string_view cardNameCharacter) {
    const auto card = GetCardFromAllCharacters(cardNameCharacter);
    if (!card) return logUnknownCard(cardNameCharacter);
    SetMainCurrentCharacter(*card);
}

bool UserData::IsMainCharacter(std::string_view nameCard) {
    const auto card = MainCurrentCharacter();
    return card && card->m_nameCard == nameCard;
}

Ref<CharacterCard> UserData::GetCardFromAllCharacters(std::string_view namenewCard) const {
    return findCard(allCharacters, namenewCard);
}

// A card already owned goes up through UpdateLevel, and the level carried by the argument is
// ignored. Otherwise the argument's level is stored, and the loaded card of the same name joins
// the list, not the argument itself.
void UserData::NewCharacter(const CharacterCard& characterCard) {
    const std::string& name = characterCard.m_nameCard;
    if (const auto owned = findCard(characterThatIHave, name)) {
        owned->UpdateLevel();
        prefs().setInt(name, owned->m_levelOfCard);
        return;
    }
    const auto card = GetCardFromAllCharacters(name);
    if (!card) return logUnknownCard(name);
    prefs().setInt(name, characterCard.m_levelOfCard);
    // Taken before the card is added, so places count from 0: with three cards owned, the fourth
    // gets place 3.
    prefs().setInt(keys::cardOrder(name), static_cast<int>(characterThatIHave.size()));
    characterThatIHave.push_back(card);
    if (characterThatIHave.size() == 1) SetMainCurrentCharacter(*card);
}

// Writes nothing to the preferences, because loadCharacters has just read the level from there.
void UserData::NewCharacterInitial(CharacterCard& characterCard, int level) {
    characterCard.m_levelOfCard = level;
    characterThatIHave.emplace_back(characterCard);
}

// Cards are matched by name, so the argument need not be the loaded object. Zero means that the
// card is not owned.
int UserData::CheckIfIAlreadyHaveTheCaracterAndHisLevel(const CharacterCard& character) const {
    const auto owned = findCard(characterThatIHave, character.m_nameCard);
    return owned ? owned->m_levelOfCard : 0;
}

bool UserData::FindCharacterOfSilver() const {
    return std::ranges::any_of(characterThatIHave,
                               [](const auto& card) { return card->m_qualityCard == QualityCardCharacter::silver; });
}

// Sorting by the stored places loses no card when two share a place or one is missing.
void UserData::OrderListCharactersThatIHave() {
    std::ranges::stable_sort(characterThatIHave, {},
                             [](const auto& card) { return prefs().getInt(keys::cardOrder(card->m_nameCard)); });
}

void UserData::PayCharacterGold(GiftsForYou gift) {
    // Gift number 1 takes the first entry of giftCards. A gift numbered 0 wraps round to the
    // largest size_t, so the single comparison below turns away both ends of the range.
    const std::size_t index = static_cast<std::size_t>(gift) - 1;
    if (index >= giftCards.size()) return;
    if (const auto card = CharactersManager::instance->GetSpecificCharacter(giftCards[index])) NewCharacter(*card);
}

}  // namespace vellorin
