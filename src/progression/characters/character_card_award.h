// A character as chests and the collection show it: its portrait on the frame of its quality. The frame is the picture
// of the card's own object, and the object takes the character's name.
#pragma once

#include "progression/characters/character_card.h"

namespace vellorin {

class CharacterCardAward : public CharacterCard {
public:
    Ref<Image> imagenDelPersonaje;  // the portrait, shown at its picture's own size
    Ref<Label> nameLabel;           // may be empty

    void SetMyIdentity(const CardIdentity& identity) override;
    void CopyCharacter(const CharacterCard& characterToCopy) { SetMyIdentity(characterToCopy.identity()); }
};

}  // namespace vellorin
