// The sheet ("ficha") of one owned card: who it is, what it earns and which power-ups it carries. From here the card is
// made the main character or sent to work; the main character does not work, and a worker cannot become the main one.
#pragma once

#include <array>

#include "platform/touch.h"
#include "progression/characters/character_card_select.h"

namespace vellorin {

class SelectCharacters;

class FichaCharacter : public Behaviour {
public:
    Ref<CharacterCardAward> mainCard;
    Ref<Label> nameCharacter, descriptionCharacter, levelCharacter;
    Ref<Label> howMuchPayDiamant, howMuchPayCoin;
    std::array<Ref<Object>, 3> powerUps;
    Ref<Object> botonEnUso;                         // the mark of the main character
    Ref<Object> botonTrabajando;                    // the mark of a card at work
    Ref<Object> botonMandarATrabajar;               // sends it to work
    Ref<Button> botonEquiparPersonaje;              // makes it the main character
    Ref<Object> handTuto, handtutoSelectCharacter;  // the tutorials' hands, on those two buttons
    Ref<Object> fadeBlocker;                        // takes the touches while the sheet fades away
    Ref<SelectCharacters> panelSelectCharacter;

    void SetCard(CharacterCardSelect& cardToSet);
    void ConfigureCard();
    void Chose();
    void Work();
    void close() const;

private:
    void showChoices() const;
    void showTutorialHands() const;

    Ref<CharacterCardSelect> currentCard;  // in the grid
    std::string myName;
};

}  // namespace vellorin
