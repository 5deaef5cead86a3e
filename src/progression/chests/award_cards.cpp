/*
 * Runs the motions of the chest cards as tweens whose completions start the next step, with event
 * lists for the screens that listen. CardBonusDiario turns a frame into view, then sends it to its
 * final place or turns it away. CardChestEffect flies, rests, turns and hands over to another
 * card, while CardChestEffect2 flies and turns at once and then stays. Both flights start from
 * onEnable, so hiding a card and showing it again replays them.
 */
#include "progression/chests/award_cards.h"

#include <utility>

#include "profile/manager_sounds.h"
#include "progression/chests/prize_card.h"

namespace vellorin {
namespace {

// A row's index in coinFaces is also the index of its picture in iconsAward, so both must keep the
// same order.
struct CoinFace {
    TypeAward type;
    Consumibles currency;
};

// In the order of `CoinCardAward::iconsAward`.
constexpr std::array<CoinFace, 3> coinFaces{{{TypeAward::CoinStars, Consumibles::star},
                                             {TypeAward::CoinMoney, Consumibles::money},
                                             {TypeAward::CoinDiamant, Consumibles::diamond}}};

void takePose(Object& card, const Object& pose) {
    card.position = pose.position;
    card.rotation = pose.rotation;
}

// Alpha goes back to 1 because a fade leaves it at 0, and the card would be invisible when next
// shown.
void putAway(Object& card) {
    card.hide();
    card.alpha = 1;
}

}  // namespace

// Takes only the currencies listed in coinFaces, as the search result is read directly.
TypeAward typeAwardOf(Consumibles currency) {
    return std::ranges::find(coinFaces, currency, &CoinFace::currency)->type;
}

void CardAward::start() {
    (typeAward == TypeAward::Character ? cardCharacter->object() : *cardCoin).show();
}

void CoinCardAward::SetMyIdentity(TypeAward name, int HowMuchIPay) {
    textMeshCountAward->setNumber(HowMuchIPay);
    for (std::size_t i = 0; i < coinFaces.size(); ++i) {
        if (coinFaces[i].type != name) continue;
        imageIconAward->picture = iconsAward[i];
        if (title) title->text = currencyName(coinFaces[i].currency).es;
    }
}

void CardBonusDiario::b_ShowCard() {
    object().show();
    object().rotation.y -= 90;
    tween().rotateTo({}, 0.5s).onComplete([this] { turned.raise(); });
    playSound(MenuSounds::turnThePage);
}

void CardBonusDiario::b_CloseCard() {
    tween().rotateTo({0, 90, 0}, 0.5s).onComplete([this] {
        object().hide();
        turned.raise();
    });
}

void CardBonusDiario::PutEffect() {
    selected->show();
    tween().scaleTo(Vec3::all(1.4f), 1s).ease(Ease::InOutBack);
    tween().moveTo(finalPosition->worldPosition(), 1s).ease(Ease::InOutBack).onComplete([this] { finalStats.raise(); });
}

void CardBonusDiario::RemoveEffect() {
    // Closing raises turned when it ends, so the listeners are dropped first; otherwise they would
    // run as if the card had turned into view.
    turned.clear();
    b_CloseCard();
}

void CardBonusDiario::EndAnimation() {
    tween().fadeTo(0, 0.3s).onComplete([this] { ResetCard(); });
}

void CardBonusDiario::ResetCard() {
    putAway(object());
}

void CardChestEffect::ActiveCard() {
    // Showing the card starts the flight by itself.
    if (!object().activeSelf()) return object().show();
    takePose(object(), *poses.positionInitial);
    Tween& flight = tween().moveLocalTo(poses.positionFinal->position, velocity).ease(Ease::OutBack);
    // The flag is spent as the flight starts. With it set no completion is attached, so landed is
    // not raised and the card stays up.
    if (!std::exchange(onlyUp, false)) flight.onComplete([this] { SecondStep(); });
}

void CardChestEffect::SecondStep() {
    landed.raise();
    RotarFinalCard();
}

void CardChestEffect::RotarFinalCard() {
    // The card, or a parent of it, may have been hidden during the flight or by a listener of
    // landed; the turn is then dropped.
    if (!object().activeInHierarchy()) return;
    if (particle) particle->show();
    after(0.5s, [this] {
        tween().rotateLocalTo(poses.rotationFinal->rotation, 0.5s).onComplete([this] { EndAnimation(); });
    });
}

void CardChestEffect::EndAnimation() {
    object().hide();
    if (!onlyUp && nextCard) nextCard->show();
}

void CardChestEffect2::onEnable() {
    takePose(object(), *poses.positionInitial);
    tween().moveLocalTo(poses.positionFinal->position, 0.8s).ease(Ease::OutBack);
    // The turn outlasts the 0.8 s move, so landed is raised from here, when both are over.
    tween().rotateLocalTo(poses.rotationFinal->rotation, 1s).ease(Ease::OutBack).onComplete([this] { SecondStep(); });
    title->show();
}

void CardChestEffect2::EndAnimation() {
    tween().fadeTo(0, 0.3s).onComplete([this] { ResetCard(); });
}

void CardChestEffect2::ResetCard() {
    putAway(object());
}

}  // namespace vellorin
