// The collection screen: the owned cards in a grid, in the order in which they were won, with the main character large
// beside it. Touching a card swaps the grid for that card's sheet.
#pragma once

#include <array>
#include <vector>

#include "progression/characters/ficha_character.h"

namespace vellorin {

// The cards by their stored places. One whose place is missing, out of range or taken gets the first free one.
CardList inGridOrder(const CardList& owned);

class SelectCharacters : public Behaviour {
public:
    std::vector<Ref<CharacterCardSelect>> AllContainers;  // the grid's places
    Ref<CharacterCardAward> mainCard;
    Ref<Label> textNameOfCharacter, levelOfCharacter;
    Ref<FichaCharacter> fichaCharacter;
    Ref<Object> screenAllCharacters;
    Ref<Object> handtuto;  // points at a card to send to work
    // The mark on a silver card, and the hand and the glow inside it.
    std::array<Ref<Object>, 3> handtutoSelectedSilverCharacter;
    std::vector<Ref<Object>> effectLevelUp;

    void OpenFicha(int postionCharacter);
    void b_CheckTuto() const;
    // Shows the newly chosen main character.
    void EffectSelected();
    // Gives a booster's levels to the card whose sheet is open.
    void LevelUpAtTheMoment();

    void onEnable() override { setUp(); }

private:
    void setUp();
    void fillGrid() const;
    void pointAtSilverCard() const;

    int currentIndexPosition = 0;  // of the open sheet's card
    std::string nameOpenFicha;
};

}  // namespace vellorin
