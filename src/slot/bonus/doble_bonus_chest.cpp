/*
 * Deals a hand or takes up the kept one, then runs the pick as a timeline of delayed calls. start
 * fills prizes_; Continue takes the touch and has announce hand the prize on at once, while the
 * turning of the cards, the fade and Collect follow on timers. alone_, settled in start, decides
 * the prize's way: through the meter into the bonus game, or as a debt in the profile that Collect
 * pays.
 */
#include "slot/bonus/doble_bonus_chest.h"

#include <string>
#include <utility>

#include "profile/user_data.h"
#include "progression/chests/dealt_chests.h"
#include "slot/bets.h"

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

// A kept deal that this chest could have dealt, at a stake of the game's.
bool couldDeal(const dealt::DobleBonusDeal& deal) {
    if (std::ranges::find(bets, deal.stake, &Bet::stake) == bets.end()) return false;
    for (std::size_t i = 0; i < DobleBonusChest::cardCount; ++i) {
        const bool coins = DobleBonusChest::currencies[i] == Consumibles::money;
        const int prize = deal.prizes[i];
        // Coin prizes are whole stakes: at a stake of 100, 550 is refused here, while 700 becomes
        // 7 and fits the third card.
        if (coins && prize % deal.stake != 0) return false;
        const int drawn = coins ? prize / deal.stake : prize;
        if (drawn < deck[i].prize.low || drawn >= deck[i].prize.high) return false;
    }
    return true;
}

}  // namespace

void DobleBonusChest::start() {
    machine_ = profile().currentSlot;
    // The bonus game that earned it is over when a chest comes back after the game was closed on its hand: then the
    // chest pays its prize itself.
    alone_ = !DobleBonusManager::instance;
    auto deal = dealt::dobleBonusChest(machine_);
    if (!deal || !couldDeal(*deal)) {
        // Only a new hand takes the current bet; a kept one stays at the stake it was dealt at.
        deal = dealt::DobleBonusDeal{.stake = GameData::data->CurrentBET()};
        for (std::size_t i = 0; i < cardCount; ++i) {
            deal->prizes[i] = deck[i].prize.draw() * (currencies[i] == Consumibles::money ? deal->stake : 1);
        }
        dealt::keep(machine_, *deal);
    }
    prizes_ = deal->prizes;
    for (std::size_t i = 0; i < cardCount; ++i) resultLabels[i]->setNumber(prizes_[i]);
    playSound(GameSounds::openChest);
}

bool DobleBonusChest::dealtIn(Slots machine) {
    return dealt::dobleBonusChest(machine).has_value();
}

void DobleBonusChest::PlaySoundOpenChest() {
    playSound(GameSounds::raiseTurnCard);
}

void DobleBonusChest::Continue(int cardNumber) {
    after(0.8s, [] { playSound(GameSounds::bonusFinishing); });
    // A negative number becomes a huge index, so one comparison refuses both ends. The chest then
    // still closes, with award giving 0 for each currency.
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
    // The array is indexed by the enum, so money, diamond and star must have the values 0, 1 and
    // 2.
    iconBar->picture = iconFinalScreen->picture = std::array{coinSprite, diamondSprite, starSprite}[kind];
    title->text = currencyName(currency).str();
    descriptionBar->text = balanceName(currency).str();
    bar->SetType(currency);
    bar->SetHowMuchIHaveToPay(prizes_[card]);
    after(1.5s, [this] { bar->B_ShootEffectAdd(); });
    if (const auto meter = DobleBonusManager::instance; meter && !alone_) {
        meter->takePrize(award(Consumibles::money), award(Consumibles::star), award(Consumibles::diamond));
    } else if (alone_ && !std::exchange(prizeOwed_, true)) {
        // Owed from the frame of the pick, which empties the meter.
        profile().owe(currency, prizes_[card]);
        profile().AddDobleBonusPoints(0);
    }
    dealt::strikeDobleBonusChest(machine_);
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
    // Collect is public and also set on a timer by Continue, so it can be reached twice;
    // beginPayment decides whether the rest runs.
    if (!beginPayment()) return;
    if (bar->counting()) bar->FinishEffect();
    if (alone_) {
        for (const Consumibles currency : {Consumibles::money, Consumibles::diamond, Consumibles::star}) {
            profile().payOwed(currency);
        }
    }
    // The order here is diamonds, money, stars, but takePrize has money, stars, diamonds. All are
    // plain ints, so a swap would compile.
    ManagerChest::instance->FinishChestButSendData(award(Consumibles::diamond), award(Consumibles::money),
                                                   award(Consumibles::star));
}

int DobleBonusChest::award(Consumibles currency) const {
    return pickedCard_ && currencies[*pickedCard_] == currency ? prizes_[*pickedCard_] : 0;
}

}  // namespace vellorin
