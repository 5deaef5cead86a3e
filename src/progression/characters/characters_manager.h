// Sorts the roster into pools by quality and deals random cards from them to chests and offers. A pool that is too
// small gives a shorter hand, and an empty one an empty handle.
#pragma once

#include "progression/characters/character_card.h"

namespace vellorin {

class CharactersManager : public Behaviour {
public:
    static inline Ref<CharactersManager> instance;

    void LoadCharacters();
    // Distinct cards to pick from: five bronze, or three silver or gold. `initial` deals the welcome hand.
    CardList GiveMeCards(QualityCardCharacter quality, bool initial);
    // Seldom the same card twice running.
    Ref<CharacterCard> GiveBronzeCharacter();
    Ref<CharacterCard> GiveSilverCharacter();
    Ref<CharacterCard> GiveGoldCharacter();
    // The roster's first card when none has the name.
    Ref<CharacterCard> GetSpecificCharacter(std::string_view name);

    void awake() override { instance = this; }
    void start() override { LoadCharacters(); }

private:
    CardList bronzeCharacters, initialBronzeCharacters, silverCharacters, goldCharacters;
    int lastNumberCharacter = 0;
};

}  // namespace vellorin
