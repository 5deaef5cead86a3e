/*
 * Builds the parts of a character card, the main character and its chat balloon, and wires them
 * into the behaviours that drive them. The builders create the objects and store them in the
 * fields of CharacterMainCard, which must exist before chatBalloon can be called. From then on its
 * lineSaid event makes BalloonFit measure the new words and resize the balloon around them.
 */
#include "scenes/widgets/characters.h"

#include <algorithm>
#include <cmath>

#include "scenes/widgets/effects.h"

namespace vellorin {

// The portrait and the name start empty. They hang under `face` and not under the card itself, so
// hiding `face` leaves the bare card standing.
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
    // Badges come first and stages after them, each in the order bronze, silver, gold.
    card.qualityImages = {"cards/badge_bronze", "cards/badge_silver", "cards/badge_gold",
                          "cards/stage_bronze", "cards/stage_silver", "cards/stage_gold"};

    Object& figure = group(stand, "Figure", {.scale = place.scale});
    // On a machine there is no podium, and backgroundCharacter is left unassigned.
    if (where == Whereabouts::lobby) card.backgroundCharacter = image(figure, "cards/stage_bronze", {.at = {0, 4}});
    // It breathes from the feet up.
    Object& feet = group(figure, "Feet", {.at = {0, -150}});
    pulse(feet, 0.015f, 3s);
    // Raising the image by the 150 that "Feet" was lowered puts its centre back on the figure's
    // origin, while the pulse still scales it about the feet.
    card.imagenDelPersonaje = image(feet, {}, {.at = {0, 150}});
    touchArea(figure, "ChangeCharacterPose", {.size = {200, 290}})
        .onTap(card, &CharacterMainCard::ChangeCharacterPose, false);

    const float width = where == Whereabouts::lobby ? 200 : 160;
    // The plate is not scaled, but its height follows the figure's feet: a scale of 1 puts it at y
    // = -174, a scale of 1.2 at -204.
    Object& plate = image(stand, "ui/pill", {.at = {6, -150 * place.scale - 24}, .size = {width, 38}}).object();
    card.textName = label(plate, "", text::number.sized(20), {.at = {10, 0}, .size = {width - 44, 28}});
    card.qualityImage = image(plate, "cards/badge_bronze", {.at = {6 - width / 2, -3}, .scale = 0.8f});
    return card;
}

// It goes by the count of the letters. Where that falls a little short, the label shrinks.
void BalloonFit::fit() {
    // Example: 30 letters in a width of 250 make a run of 11 * 32 = 352 against a room of 214. 352
    // * 1.1 / 214 rounds up to 2 lines, so the box is 214 x 60 and the balloon 250 x 76.
    constexpr Vec2 padding{36, 16};
    constexpr float letterWidth = 11, lineHeight = 27, lostToBreaks = 1.1f, mostLines = 4;
    // UTF-8 continuation bytes are skipped, so an accented letter counts once and not twice.
    const auto startsLetter = [](char byte) { return (byte & 0xc0) != 0x80; };
    const float run = letterWidth * static_cast<float>(std::ranges::count_if(words_->text, startsLetter) + 2);
    const float room = width_ - padding.x;
    const float lines = run <= room ? 1 : std::min(std::ceil(run * lostToBreaks / room), mostLines);

    Object& box = words_->object();
    box.size = {std::min(run, room), lines * lineHeight + 6};
    object().size = box.size + padding;
    // The centre depends on the balloon's new size, so this has to come last.
    box.position = object().rect().centre();
}

// The new width is kept, so it also holds for later lines.
void BalloonFit::fitWithin(float width) {
    width_ = width;
    fit();
}

Object& chatBalloon(CharacterMainCard& speaker, Object& parent, Tail tail, Vec2 tailAt, float width) {
    const bool down = tail == Tail::down;
    Object& balloon = image(parent, "ui/balloon", {.at = tailAt}).object();
    balloon.hide();
    // The pivot sits on the tail's side, so a change of size moves the far edges and the tail
    // stays at `tailAt`.
    balloon.pivot = down ? Vec2{0.5f, 0} : Vec2{0, 0.5f};
    speaker.imageChat = balloon;
    speaker.puntaChat = image(balloon, "ui/balloon_tail", {.at = down ? Vec2{0, -9} : Vec2{-6, 0}}).object();
    speaker.puntaChat->rotation.z = down ? 0 : -90;
    if (!down) speaker.puntaChat->scale = Vec3::all(0.75f);
    speaker.textChat = label(balloon, "", text::speech);
    // BalloonFit takes a reference to the label, so textChat must be set by now.
    speaker.lineSaid.subscribe(balloon.add<BalloonFit>(*speaker.textChat, width), &BalloonFit::fit);

    auto& fade = balloon.add<FadeIn>();
    // Both effects are left disabled here, so neither plays until something enables it. When the
    // fade has finished, it hides the balloon.
    fade.disable();
    fade.fadeOut = true;
    fade.duration = 0.2s;
    fade.finishEvent.subscribe(balloon, &Object::hide);
    balloon.add<SimpleZoomEffect>().disable();
    return balloon;
}

}  // namespace vellorin
