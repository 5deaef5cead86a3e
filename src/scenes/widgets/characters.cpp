#include "scenes/widgets/characters.h"

#include "scenes/widgets/effects.h"

namespace vellorin {

CardParts cardParts(Object& parent, Place place) {
    Object& card = image(parent, "cards/bronze", place).object();
    Object& face = group(card, "Face");
    Image& portrait = image(face, {}, {.at = {0, 16}, .scale = 0.58f});
    Label& name = label(face, "", text::number.sized(20), {.at = {0, -92}, .size = {140, 28}});
    return {card, face, portrait, name};
}

CharacterMainCard& mainCharacter(Object& parent, Whereabouts where, Place place) {
    Object& stand = group(parent, "Main character", {.at = place.at});
    auto& card = stand.add<CharacterMainCard>();
    card.imInTheGame = where == Whereabouts::machine;
    card.qualityImages = {"cards/badge_bronze", "cards/badge_silver", "cards/badge_gold",
                          "cards/stage_bronze", "cards/stage_silver", "cards/stage_gold"};

    Object& figure = group(stand, "Figure", {.scale = place.scale});
    if (where == Whereabouts::lobby) card.backgroundCharacter = image(figure, "cards/stage_bronze", {.at = {0, 4}});
    // It breathes from the feet up.
    Object& feet = group(figure, "Feet", {.at = {0, -150}});
    pulse(feet, 0.015f, 3s);
    card.imagenDelPersonaje = image(feet, {}, {.at = {0, 150}});
    touchArea(figure, "ChangeCharacterPose", {.size = {200, 290}})
        .onTap(card, &CharacterMainCard::ChangeCharacterPose, false);

    const float width = where == Whereabouts::lobby ? 200 : 160;
    Object& plate = image(stand, "ui/pill", {.at = {6, -150 * place.scale - 24}, .size = {width, 38}}).object();
    card.textName = label(plate, "", text::number.sized(20), {.at = {10, 0}, .size = {width - 44, 28}});
    card.qualityImage = image(plate, "cards/badge_bronze", {.at = {6 - width / 2, -3}, .scale = 0.8f});
    return card;
}

Object& chatBalloon(CharacterMainCard& speaker, Object& parent, Place place, float tailX) {
    Object& balloon = image(parent, "ui/balloon", place).object();
    balloon.hide();
    speaker.imageChat = balloon;
    speaker.puntaChat = image(balloon, "ui/balloon_tail", {.at = {tailX, -place.size.y / 2 - 9}}).object();
    speaker.textChat = label(balloon, "", text::speech, {.size = place.size - Vec2{34, 20}});

    auto& fade = balloon.add<FadeIn>();
    fade.disable();
    fade.fadeOut = true;
    fade.duration = 0.2s;
    fade.finishEvent.subscribe(balloon, &Object::hide);
    balloon.add<SimpleZoomEffect>().disable();
    return balloon;
}

}  // namespace vellorin
