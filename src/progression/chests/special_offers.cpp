/*
 * Pays the three store offers from one table, whose row is found by the distance of the chest's
 * kind from the bronze one. StartPaySpecialOffer deals the card and currencies into the base
 * class, and Collect later credits them together with the boosters and VIP days. The two share
 * offer_, so the start must come first.
 */
#include "progression/chests/special_offers.h"

#include "profile/manager_sounds.h"
#include "progression/characters/characters_manager.h"
#include "progression/chests/dealt_chests.h"

namespace vellorin {
namespace {

struct Offer {
    std::string_view name;
    QualityCardCharacter quality;
    Ref<CharacterCard> (CharactersManager::*giveCard)();
    SpecialOffers::Amounts amounts;
};

// The rows must follow the order of the kinds in Chests, and namesTitles and spritesChests the
// same order, because one index serves all of them.
constexpr std::array<Offer, 3> offers{{
    {"StoreSpecialOfferBronzeChest",
     QualityCardCharacter::bronze,
     &CharactersManager::GiveBronzeCharacter,
     {250000, 500, 1}},
    {"StoreSpecialOfferSilverChest",
     QualityCardCharacter::silver,
     &CharactersManager::GiveSilverCharacter,
     {350000, 750, 2}},
    {"StoreSpecialOfferGoldChest",
     QualityCardCharacter::gold,
     &CharactersManager::GiveGoldCharacter,
     {1000000, 1500, 3}},
}};

constexpr Localized boosterWords{
    .es = " carta nivel rápido", .pt = " cartão de nível rápido", .en = " faster level card"};

// Bronze gives 0. A kind before it wraps to a huge unsigned number, so the at() in the callers
// throws instead of reading a wrong row.
std::size_t placeOf(Chests kind) {
    return static_cast<std::size_t>(kind) - static_cast<std::size_t>(Chests::StoreSpecialOfferBronzeChest);
}

}  // namespace

SpecialOffers::Amounts SpecialOffers::amountsOf(Chests kind) {
    return offers.at(placeOf(kind)).amounts;
}

void SpecialOffers::StartPaySpecialOffer(Chests kind) {
    offer_ = placeOf(kind);
    const Offer& offer = offers.at(offer_);
    logLine("i´m paying " + std::string(offer.name));
    Ref<CharacterCard> card = dealt::offerCard(offer.quality);
    // A new card is drawn only when none of this quality is kept, and it is kept at once, before
    // the player sees it.
    if (!card) {
        card = (*CharactersManager::instance.*offer.giveCard)();
        dealt::keepOfferCard(offer.quality, *card);
    }
    deal(card, {{Consumibles::money, offer.amounts.coins}, {Consumibles::diamond, offer.amounts.diamonds}});
    namesTitles[offer_]->show();
    chestPictures.show(spritesChests[offer_]);
    boosterToPayText->text = "+ " + std::to_string(offer.amounts.boosters) + boosterWords.str();
}

void SpecialOffers::PlaySoundOpenChest() {
    playSound(MenuSounds::raiseTurnCard);
}

// One copy of the card is paid, hence one level: an owned character at level 4 is announced at
// level 5.
void SpecialOffers::SetTitleCharacter() {
    announceCharacter({.es = "Nuevo Jugador", .pt = "Novo jogador", .en = "New player"}, 1);
}

void SpecialOffers::Collect() {
    if (!beginPayment()) return;
    UserData& player = profile();
    playSound(MenuSounds::buttonOk);
    payCurrencies();
    player.AddStars(currentPayStars);
    player.NewCharacter(*cardCharacterThatIWillPay);
    player.AddVipPasaporte(VipPasaporteProducts::ThreeDays, 0);
    keys::levelBoosters.add(offers[offer_].amounts.boosters);
    // Struck only here, once the player has the card, so the next offer of this quality draws
    // afresh.
    dealt::strikeOfferCard(offers[offer_].quality);
    ManagerChest::instance->FinishChest(false);
}

}  // namespace vellorin
