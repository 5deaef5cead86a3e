// Every kind of chest that the chest service can be asked for, and what an award card in one pays.
#pragma once

namespace vellorin {

// Lists the kinds of chest and, in TypeAward, the kinds of award, with no logic of its own. The
// values are numbered from zero in the order written, so a kind inserted in the middle shifts
// those after it.
enum class Chests {
    SpinsChest,
    LineChest,
    InitialWelcomeCharacterChest,
    DobleBonusChest,
    SilverCharacterChest,
    BronzeCharacterChest,
    GoldCharacterChest,
    DiamantCharacterChest,
    WorkCharacterChest,
    StoreSpecialOfferBronzeChest,
    StoreSpecialOfferSilverChest,
    StoreSpecialOfferGoldChest,
    StoreCharacterBronzeChest,
    StoreCharacterSilverChest,
    StoreCharacterGoldChest,
    StoreDiamondBottle,
    StoreDiamondPiggyBank,
    StoreDiamondSuperChest,
    StoreDiamondSpectacularChest,
    StoreDiamondWithCoins,
    StoreCoinsJar,
    StoreCoinsPiggyBank,
    StoreCoinsSuperChest,
    StoreCoinsColosalChest,
    StoreFreeCoins,
    StorSpecialStar,
    MiniStoreQuickOferDiamonds,
    MiniStoreQuickOferCoins,
    MaxChest1,
    MaxChest2,
    MaxChest3,
    MillionChest1,
    MillionChest2,
    MillionChest3,
    MillionChest4,
    MillionChest5,
    StoreFreeVIPCoins,
    StoreFreeVIPPasaporteTeenMinits,
    StoreFreeVIPPasaporteThreeDays,
    StoreVIPPasaporteSevenDays,
    PowerUp1,
    StorSpecialStarWithCoins,
};

// Character makes CardAward show its character card, and the others make it show its coin card.
// Each coin value has a row in coinFaces, which ties it to a currency and a picture.
enum class TypeAward { Character, CoinMoney, CoinDiamant, CoinStars };

}  // namespace vellorin
