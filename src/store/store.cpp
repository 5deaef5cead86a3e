/*
 * Sells and gives away chests, and keeps one stored integer so that a chest not yet paid can be
 * opened again. Priced purchases go through sell() and gifts through collectGift(), and both, like
 * the free coins, end in openChest(), which writes the record. The callback handed to the chest
 * manager resets it, and reopenOwedChest() reads it back.
 */
#include "store/store.h"

#include "profile/manager_sounds.h"
#include "progression/chests/manager_chest.h"

namespace vellorin {
namespace {

// The kind of the chest that has been handed out and has not paid yet.
constexpr StoredInt owedChest{"StoreChestOwed", -1};

// Every kind that openChest() is given in this store has to be listed here, because
// reopenOwedChest() ignores a stored kind that it can't find.
constexpr std::array ownChests{Chests::StorSpecialStarWithCoins,  Chests::StoreDiamondWithCoins,
                               Chests::StoreCharacterBronzeChest, Chests::StoreCharacterSilverChest,
                               Chests::StoreCharacterGoldChest,   Chests::StoreFreeCoins,
                               Chests::StoreFreeVIPCoins,         Chests::StoreFreeVIPPasaporteTeenMinits};

// The record is written before the manager is called, so even a callback run at once would clear
// it after the write. What is stored is the enumerator's number, so renumbering Chests would
// change what an existing record means.
void openChest(Chests chest) {
    owedChest.set(static_cast<int>(chest));
    ManagerChest::instance->PayStoreChest(chest, false, [] { owedChest.set(owedChest.fallback); });
}

}  // namespace

// At most one offer is shown, since a single gift value is compared with three kinds; Gifts::None
// hides them all.
void Store::onEnable() {
    UserData::analytics.SeeingShop();
    const Gifts gift = profile().AreThereGiftToCollect();
    freeCoinsGiftOffer->setActive(gift == Gifts::SimpleCoins);
    freeVipPasaportGiftOffer->setActive(gift == Gifts::TheVip);
    freeCoinsGiftVipOffer->setActive(gift == Gifts::VipCoins);
}

void Store::DesactiveAll() {
    for (const auto& page : tags) page->hide();
    for (const auto& control : buttonsOff) control->show();
}

void Store::SetTag(int tag) {
    DesactiveAll();
    // Checked before the casts below, where a negative number would turn into a huge index.
    if (tag < 0 || tag >= storeTab::count) return;
    playSound(MenuSounds::turnThePage);
    tags[static_cast<std::size_t>(tag)]->show();
    buttonsOff[static_cast<std::size_t>(tag)]->hide();
}

void Store::B_PayStars() {
    sell(stars, Consumibles::money, Chests::StorSpecialStarWithCoins, &Analytics::BuySpecialStar);
}

void Store::B_PayDiamonds() {
    sell(diamonds, Consumibles::money, Chests::StoreDiamondWithCoins, &Analytics::BuyDiamondsWithCoins);
}

void Store::B_PayCharacterBronze() {
    sell(bronzeCharacter, Consumibles::diamond, Chests::StoreCharacterBronzeChest, &Analytics::BuyBronzeCharacter);
}

void Store::B_PayCharacterSilver() {
    sell(silverCharacter, Consumibles::diamond, Chests::StoreCharacterSilverChest, &Analytics::BuySilverCharacter);
}

void Store::B_PayCharacterGold() {
    sell(goldCharacter, Consumibles::diamond, Chests::StoreCharacterGoldChest, &Analytics::BuyGoldCharacter);
}

// A balance equal to the price is enough: 100 diamonds buy an item at 100 and leave 0. A refused
// purchase changes no balance and reports no event.
void Store::sell(const PricedItem& item, Consumibles currency, Chests chest, void (Analytics::*event)() const) {
    if (profile().balance(currency) < item.price) {
        playSound(MenuSounds::itCanNot);
        item.cant->b_ShootEffect();
        return;
    }
    profile().addBalance(currency, -item.price);
    openChest(chest);
    (UserData::analytics.*event)();
}

void Store::B_PayCoinsFree() {
    openChest(Chests::StoreFreeCoins);
}

void Store::B_CollectSimpleCoinsGift() {
    collectGift(*freeCoinsGiftOffer, Chests::StoreFreeCoins, "regalosimplecoins");
}

void Store::B_CollectVipCoinsGift() {
    collectGift(*freeCoinsGiftVipOffer, Chests::StoreFreeVIPCoins, "regalovipcoins");
}

void Store::B_CollectTheVipGift() {
    collectGift(*freeVipPasaportGiftOffer, Chests::StoreFreeVIPPasaporteTeenMinits, "regalothevip");
}

// Clearing the gift in the profile keeps onEnable() from offering it again; hiding the item covers
// the time until then.
void Store::collectGift(Object& item, Chests chest, std::string_view purchaseName) {
    profile().SetAreThereGiftToCollect(Gifts::None);
    item.hide();
    openChest(chest);
    UserData::analytics.ConfirmBuy(purchaseName);
}

// Goes through openChest() alone, so nothing is charged or reported a second time, and the record
// stays until the callback clears it.
void Store::reopenOwedChest() {
    const auto owed = std::ranges::find(ownChests, static_cast<Chests>(owedChest.get()));
    if (owed != ownChests.end()) openChest(*owed);
}

}  // namespace vellorin
