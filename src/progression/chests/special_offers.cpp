#include "progression/chests/special_offers.h"

#include "profile/manager_sounds.h"
#include "progression/characters/characters_manager.h"

namespace vellorin {
namespace {

struct Offer {
    std::string_view name;
    Ref<CharacterCard> (CharactersManager::*giveCard)();
    SpecialOffers::Amounts amounts;
};

constexpr std::array<Offer, 3> offers{{
    {"StoreSpecialOfferBronzeChest", &CharactersManager::GiveBronzeCharacter, {250000, 500, 1}},
    {"StoreSpecialOfferSilverChest", &CharactersManager::GiveSilverCharacter, {350000, 750, 2}},
    {"StoreSpecialOfferGoldChest", &CharactersManager::GiveGoldCharacter, {1000000, 1500, 3}},
}};

constexpr Localized boosterWords{
    .es = " carta nivel rápido", .pt = " cartão de nível rápido", .en = " faster level card"};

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
    deal((*CharactersManager::instance.*offer.giveCard)());
    namesTitles[offer_]->show();
    chestPictures.show(spritesChests[offer_]);
    boosterToPayText->text = "+ " + std::to_string(offer.amounts.boosters) + boosterWords.str();
}

std::vector<SteppedChest::Award> SpecialOffers::drawAwards() {
    return {{Consumibles::money, offers[offer_].amounts.coins},
            {Consumibles::diamond, offers[offer_].amounts.diamonds}};
}

void SpecialOffers::PlaySoundOpenChest() {
    playSound(MenuSounds::raiseTurnCard);
}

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
    ManagerChest::instance->FinishChest(false);
}

}  // namespace vellorin
