// The lobby's store: four tabs of things for real money (see products.h), things for the game's own currencies, free
// coins and the gift that may be waiting. Everything is delivered as a chest, which credits it when it is collected.
#pragma once

#include <array>

#include "presentation/effect_button_cant.h"
#include "profile/user_data.h"
#include "progression/chests/chests.h"

namespace vellorin {

namespace storeTab {
inline constexpr int specialOffers = 0, characters = 1, diamonds = 2, coins = 3, count = 4;
}  // namespace storeTab

class Store : public Behaviour {
public:
    // Something that costs coins or diamonds.
    struct PricedItem {
        int price = 0;
        Ref<EffectButtonCant> cant;
    };

    std::array<Ref<Object>, storeTab::count> tags;        // the page of each tab
    std::array<Ref<Object>, storeTab::count> buttonsOff;  // the control of each tab, shown while the tab is closed
    PricedItem diamonds, stars, bronzeCharacter, silverCharacter, goldCharacter;
    Ref<Object> freeCoinsGiftOffer, freeCoinsGiftVipOffer, freeVipPasaportGiftOffer;

    // Any number that is no tab leaves them all closed.
    void SetTag(int tag);
    void DesactiveAll();

    void B_PayStars();
    void B_PayDiamonds();
    void B_PayCharacterBronze();
    void B_PayCharacterSilver();
    void B_PayCharacterGold();

    void B_PayCoinsFree();
    void B_CollectSimpleCoinsGift();
    void B_CollectVipCoinsGift();
    void B_CollectTheVipGift();

    // Opens the chest, if any, that was bought or earned here but not collected before the game was closed.
    void reopenOwedChest();

    void onEnable() override;

private:
    void sell(const PricedItem& item, Consumibles currency, Chests chest, void (Analytics::*event)() const);
    void collectGift(Object& item, Chests chest, std::string_view purchaseName);
};

}  // namespace vellorin
