// The characters as screens show them: on a collectable card, and as the main character with a chat balloon.
#pragma once

#include "progression/characters/character_card_award.h"
#include "progression/characters/character_main_card.h"
#include "scenes/widgets/widgets.h"

namespace vellorin {

// A bronze card carries the first, a silver card two and a gold card all three.
inline constexpr std::array powerUpPictures{"power_ups/wild", "power_ups/swap", "power_ups/reel"};

// A card of 180 x 240. `face` holds what only an owned card shows: the portrait and the name.
struct CardParts {
    Object& card;
    Object& face;
    Image& portrait;
    Label& name;
};
CardParts cardParts(Object& parent, Place place);

// `Card` is CharacterCardAward or a class derived from it.
template <class Card = CharacterCardAward>
Card& characterCard(const CardParts& parts) {
    auto& card = parts.card.add<Card>();
    card.imagenDelPersonaje = parts.portrait;
    card.nameLabel = parts.name;
    return card;
}

inline CharacterCardAward& characterCard(Object& parent, Place place) {
    return characterCard(cardParts(parent, place));
}

// The character stands 260 x 320 about `place.at`, with a name plate at its feet, and in the lobby on a podium. Only
// the figure takes `place.scale`; the plate stays readable.
enum class Whereabouts { lobby, machine };
CharacterMainCard& mainCharacter(Object& parent, Whereabouts where, Place place);

// Grows a balloon from its tail until it holds its line.
class BalloonFit : public Behaviour {
public:
    BalloonFit(Label& words, float width) : words_(words), width_(width) {}

    void fit();
    // A line that is longer is broken.
    void fitWithin(float width);

private:
    Ref<Label> words_;
    float width_;
};

// The balloon may lie in another layer than its speaker.
enum class Tail { down, left };
Object& chatBalloon(CharacterMainCard& speaker, Object& parent, Tail tail, Vec2 tailAt, float width);

}  // namespace vellorin
