// Everything that is sold for real money, and the one place where the products' identifiers are written. The store and
// the up-sell pop-up sell some of the same chests under different identifiers, so that each screen pays what it sold.
#pragma once

#include <algorithm>
#include <array>
#include <functional>
#include <string_view>

#include "profile/analytics.h"
#include "progression/chests/chests.h"

namespace vellorin {

enum class Seller { store, upSell };

struct Product {
    std::string_view id;
    Seller seller;
    std::string_view button;  // the name of the control that buys it
    Chests chest;
    std::string_view purchaseName;  // reported when it is confirmed; may be empty
    void (Analytics::*touchEvent)() const = nullptr;

    // Asks for the purchase and reports the touch, whether or not a purchase starts.
    void buy() const;
    // Opens its chest and reports the purchase. `paid` runs in the frame in which the goods are credited.
    void pay(std::function<void()> paid) const;
};

// In the order of registration.
// clang-format off
inline constexpr auto products = std::to_array<Product>({
    {"specialoffer1", Seller::store,  "b_BuyBronzeChest",  Chests::StoreSpecialOfferBronzeChest, "PayOfferSpecialBronze",      &Analytics::TouchButtonBuyBronzeChest},
    {"specialoffer2", Seller::store,  "b_BuySilverChest",  Chests::StoreSpecialOfferSilverChest, "PayOfferSpecialSilver",      &Analytics::TouchButtonBuySilverChest},
    {"specialoffer3", Seller::store,  "b_BuyGoldChest",    Chests::StoreSpecialOfferGoldChest,   "PayOfferSpecialGold",        &Analytics::TouchButtonBuyGoldChest},
    {"coin1",         Seller::store,  "b_BuyCoin1",        Chests::StoreCoinsJar,                "PayCoinsJar",                &Analytics::TouchButtonBuyCoin1},
    {"coin2",         Seller::store,  "b_BuyCoin2",        Chests::StoreCoinsPiggyBank,          "PayCoinsPiggyBank",          &Analytics::TouchButtonBuyCoin2},
    {"coin3",         Seller::store,  "b_BuyCoin3",        Chests::StoreCoinsSuperChest,         "PayCoinsSuperChest",         &Analytics::TouchButtonBuyCoin3},
    {"coin4",         Seller::store,  "b_BuyCoin4",        Chests::StoreCoinsColosalChest,       "PayCoinsColosalChest"},
    {"diamond1",      Seller::store,  "b_BuyDiamond1",     Chests::StoreDiamondBottle,           "PayDiamondBottle",           &Analytics::TouchButtonBuydiamond1},
    {"diamond2",      Seller::store,  "b_BuyDiamond2",     Chests::StoreDiamondPiggyBank,        "PayDiamondPiggyBank",        &Analytics::TouchButtonBuydiamond2},
    {"diamond3",      Seller::store,  "b_BuyDiamond3",     Chests::StoreDiamondSuperChest,       "PayDiamondSuperChest",       &Analytics::TouchButtonBuydiamond3},
    {"diamond4",      Seller::store,  "b_BuyDiamond4",     Chests::StoreDiamondSpectacularChest, "PayDiamondSpectacularChest", &Analytics::TouchButtonBuydiamond4},
    {"goldenbronze",  Seller::upSell, "b_BuyBronze",       Chests::StoreSpecialOfferBronzeChest, "PayOfferSpecialBronze",      &Analytics::GoldenPathTouchBuyBronzeChest},
    {"goldensilver",  Seller::upSell, "b_BuySilver",       Chests::StoreSpecialOfferSilverChest, "PayOfferSpecialSilver",      &Analytics::GoldenPathTouchBuySilverChest},
    {"goldengold",    Seller::upSell, "b_BuyGold",         Chests::StoreSpecialOfferGoldChest,   "PayOfferSpecialGold",        &Analytics::GoldenPathTouchBuyGoldChest},
    {"goldenstar",    Seller::upSell, "b_BuySpecialStar",  Chests::StorSpecialStar,              "PayOfferStarSpecial",        &Analytics::GoldenPathTouchBuyStar},
    {"goldenpowerup", Seller::upSell, "b_BuyPowerUp1",     Chests::PowerUp1,                     "PayOfferPowerUp1",           &Analytics::GoldenPathTouchBuyPowerUp},
    {"specialstar",   Seller::store,  "b_BuySpecialStar",  Chests::StorSpecialStar},
    {"powerup1",      Seller::store,  "b_BuyPowerUp1",     Chests::PowerUp1},
    {"vipclasic",     Seller::store,  "b_BuyVIPPasaporte", Chests::StoreVIPPasaporteSevenDays,   {},                           &Analytics::TouchButtonBuyVIPPasaporte},
});
// clang-format on

// Neither registered nor on sale, but paid if the service confirms it.
inline constexpr Product discountedVipPassport{
    "vippassaportdescoint", Seller::store, {}, Chests::StoreVIPPasaporteSevenDays};

// Null for an unknown identifier.
constexpr const Product* findProduct(std::string_view id) {
    if (id == discountedVipPassport.id) return &discountedVipPassport;
    const auto found = std::ranges::find(products, id, &Product::id);
    return found == products.end() ? nullptr : &*found;
}

// The product as which this screen sells this chest, or null.
constexpr const Product* findProduct(Seller seller, Chests chest) {
    const auto found = std::ranges::find_if(
        products, [&](const Product& each) { return each.seller == seller && each.chest == chest; });
    return found == products.end() ? nullptr : &*found;
}

}  // namespace vellorin
