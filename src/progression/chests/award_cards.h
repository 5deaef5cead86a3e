// The small behaviours from which the cards of the chest screens are made: what a card shows, and how it flies out of
// the chest, turns over and is picked. The scene gives the poses; these fix the order and the timing.
#pragma once

#include <array>

#include "profile/user_data.h"
#include "progression/characters/character_card_award.h"
#include "progression/chests/chests.h"

namespace vellorin {

TypeAward typeAwardOf(Consumibles currency);

// A place for a card, which shows either a character or a currency.
class CardAward : public Behaviour {
public:
    TypeAward typeAward = TypeAward::Character;
    Ref<CharacterCardAward> cardCharacter;
    Ref<Object> cardCoin;

    CharacterCardAward& GetTheCard() const { return *cardCharacter; }
    const std::string& GetNameCard() const { return cardCharacter->m_nameCard; }

    void start() override;
};

// The face of a currency's card.
class CoinCardAward : public Behaviour {
public:
    std::array<Picture, 3> iconsAward;  // stars, coins, diamonds
    Ref<Label> textMeshCountAward;
    Ref<Label> title;  // may be empty; it is always Spanish
    Ref<Image> imageIconAward;

    void SetMyIdentity(TypeAward name, int HowMuchIPay);
};

// A card's frame, which turns into view and is then picked or turned away.
class CardBonusDiario : public Behaviour {
public:
    EventList turned;      // run when a turn has ended
    EventList finalStats;  // run when the picked card has reached its place
    Ref<Object> selected;
    Ref<Object> finalPosition;

    void b_ShowCard();
    void b_CloseCard();
    // The card is the one picked.
    void PutEffect();
    // Another is.
    void RemoveEffect();
    void EndAnimation();
    void ResetCard();
};

// The poses of a card in flight: objects that lend their local position or rotation.
struct FlightPoses {
    Ref<Object> positionInitial, positionFinal, rotationFinal;
};

// Whenever it is shown, the card flies to its place, rests, turns edge-on and gives way to `nextCard`.
class CardChestEffect : public Behaviour {
public:
    FlightPoses poses;
    Ref<Object> particle, nextCard;  // may be empty
    EventList landed;
    Seconds velocity = 0.8s;  // the time of the flight
    bool onlyUp = false;      // the next flight ends without the turn

    void ActiveCard();
    void SecondStep();
    void RotarFinalCard();
    void EndAnimation();

    void onEnable() override { ActiveCard(); }
};

// Whenever it is shown, the card flies to its place while it turns, and stays.
class CardChestEffect2 : public Behaviour {
public:
    FlightPoses poses;
    Ref<Object> title;
    EventList landed;

    void SecondStep() { landed.raise(); }
    void EndAnimation();
    void ResetCard();

    void onEnable() override;
};

}  // namespace vellorin
