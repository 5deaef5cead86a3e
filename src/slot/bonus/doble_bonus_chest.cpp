#include "slot/bonus/doble_bonus_chest.h"

#include <string>

#include "profile/manager_sounds.h"
#include "progression/chests/prize_card.h"
#include "slot/bonus/bonus_rules.h"
#include "slot/bonus/doble_bonus_manager.h"
#include "slot/game_data.h"

namespace vellorin {
namespace {

struct Card {
    DrawRange prize;  // for coins, in stakes
    Seconds turnsAt;  // after the pick
};

constexpr std::array<Card, DobleBonusChest::cardCount> deck{
    {{{20, 50}, 3.2s}, {{40, 75}, 3.4s}, {{5, 10}, 3.8s}, {{10, 15}, 4s}, {{5, 10}, 4.2s}}};

}  // namespace

void DobleBonusChest::start() {
    const int stake = GameData::data->CurrentBET();
    for (std::size_t i = 0; i < cardCount; ++i) {
        prizes_[i] = deck[i].prize.draw() * (currencies[i] == Consumibles::money ? stake : 1);
        resultLabels[i]->setNumber(prizes_[i]);
    }
    playSound(GameSounds::openChest);
}

void DobleBonusChest::PlaySoundOpenChest() {
    playSound(GameSounds::raiseTurnCard);
}

void DobleBonusChest::Continue(int cardNumber) {
    after(0.8s, [] { playSound(GameSounds::bonusFinishing); });
    if (const auto card = static_cast<std::size_t>(cardNumber); card < cardCount) announce(card);
    for (const auto& card : cards) card->setInteractable(false);
    title->object().get<EnterAndExitEffect>()->B_FadeOutAndOffGameObject();
    descriptionDown->B_FadeOutAndOffGameObject();
    turnCardsOver();
    after(5.5s, [this] { screenInicial->enable(); });
    after(5.8s, [this] { Collect(); });
}

void DobleBonusChest::announce(std::size_t card) {
    const Consumibles currency = currencies[card];
    const auto kind = static_cast<std::size_t>(currency);
    pickedCard_ = card;
    awardLabel->text = "+" + std::to_string(prizes_[card]);
    iconBar->picture = iconFinalScreen->picture = std::array{coinSprite, diamondSprite, starSprite}[kind];
    title->text = currencyName(currency).str();
    descriptionBar->text = balanceName(currency).str();
    bar->SetType(currency);
    bar->SetHowMuchIHaveToPay(prizes_[card]);
    after(1.5s, [this] { bar->B_ShootEffectAdd(); });
    if (const auto meter = DobleBonusManager::instance) {
        meter->takePrize(award(Consumibles::money), award(Consumibles::star), award(Consumibles::diamond));
    }
    picked.raise(card);
}

void DobleBonusChest::turnCardsOver() {
    for (std::size_t i = 0; i < cardCount; ++i) {
        after(deck[i].turnsAt, [this, i] {
            cards[i]->object().hide();
            cardsSecondStep[i]->show();
        });
    }
}

void DobleBonusChest::Collect() {
    if (!beginPayment()) return;
    if (bar->counting()) bar->FinishEffect();
    ManagerChest::instance->FinishChestButSendData(award(Consumibles::diamond), award(Consumibles::money),
                                                   award(Consumibles::star));
}

int DobleBonusChest::award(Consumibles currency) const {
    return pickedCard_ && currencies[*pickedCard_] == currency ? prizes_[*pickedCard_] : 0;
}

}  // namespace vellorin
