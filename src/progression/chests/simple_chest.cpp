/*
 * Pays the chests that hold one listed prize, with extras for a few. A table gives each kind its
 * title, currency and amount, and `pays` tells ManagerChest which kinds are in it. `InitChest`
 * fixes the kind and amount and dresses the screen; `Collect` later credits exactly those, so what
 * was shown is what is paid. Extras and VIP passports go through `payBundle`, apart from the
 * listed amount.
 */
#include "progression/chests/simple_chest.h"

#include "profile/inventario.h"
#include "profile/manager_sounds.h"

namespace vellorin {
namespace {

constexpr Localized goldCoins{.es = "Monedas de oro", .pt = "Moedas de ouro", .en = "Gold coins"};
constexpr Localized diamonds{.es = "Diamantes", .pt = "Diamantes", .en = "Diamonds"};
constexpr Localized specialStars{.es = "Estrella Especial", .pt = "Estrela especial", .en = "Special Stars"};
constexpr Localized youAreVip{.es = "Eres V.I.P", .pt = "Você é V.I.P.", .en = "You are V.I.P"};
constexpr Localized raisedMaximum{
    .es = "Subir Máximo Poder Especial", .pt = "Aumente o Poder Especial Máximo", .en = "Power Up Raise Maximum"};

// An amount of 0 means either that `amountOf` supplies it or that the prize is no currency at all,
// as with the passports.
struct Prize {
    Chests kind;
    Localized title;
    Consumibles currency = Consumibles::money;
    int amount = 0;
};

// The two largest packs and the top MAX chest have their amounts elsewhere: see `amountOf`.
constexpr auto prizes = std::to_array<Prize>({
    {Chests::StoreDiamondBottle, diamonds, Consumibles::diamond, 2000},
    {Chests::StoreDiamondPiggyBank, diamonds, Consumibles::diamond, 10000},
    {Chests::StoreDiamondSuperChest, diamonds, Consumibles::diamond, 30000},
    {Chests::StoreDiamondSpectacularChest, diamonds, Consumibles::diamond},
    {Chests::StoreDiamondWithCoins, diamonds, Consumibles::diamond, 100},
    {Chests::StoreCoinsJar, goldCoins, Consumibles::money, 500000},
    {Chests::StoreCoinsPiggyBank, goldCoins, Consumibles::money, 1500000},
    {Chests::StoreCoinsSuperChest, goldCoins, Consumibles::money, 3500000},
    {Chests::StoreCoinsColosalChest, goldCoins, Consumibles::money},
    {Chests::StoreFreeCoins, goldCoins, Consumibles::money, 500},
    {Chests::StoreFreeVIPCoins, goldCoins, Consumibles::money, 5000},
    {Chests::MaxChest1, goldCoins, Consumibles::money, 25000},
    {Chests::MaxChest2, goldCoins, Consumibles::money, 50000},
    {Chests::MaxChest3, goldCoins, Consumibles::money, 100000},
    {Chests::MillionChest1, goldCoins, Consumibles::money},
    {Chests::StorSpecialStar, specialStars, Consumibles::star, 100},
    {Chests::StorSpecialStarWithCoins, specialStars, Consumibles::star, 100},
    {Chests::StoreFreeVIPPasaporteTeenMinits, youAreVip},
    {Chests::StoreVIPPasaporteSevenDays, youAreVip},
    {Chests::PowerUp1, raisedMaximum},
});

// Null for a kind outside the table. Only `pays` tests for that; the other callers rely on the
// kind having been admitted.
const Prize* prizeOf(Chests kind) {
    const auto found = std::ranges::find(prizes, kind, &Prize::kind);
    return found == prizes.end() ? nullptr : &*found;
}

// What the special star and the wilds both add.
void payBoostersAndVipDays() {
    keys::levelBoosters.add(SimpleChest::bundledBoosters);
    profile().AddVipPasaporte(VipPasaporteProducts::ThreeDays, 0);
}

}  // namespace

bool SimpleChest::pays(Chests kind) {
    return prizeOf(kind) != nullptr;
}

// The kind must be in the table. For the two largest packs and the top MAX chest this gives 0, so
// their real amounts must come from `amountOf`.
int SimpleChest::listedAmount(Chests kind) {
    return prizeOf(kind)->amount;
}

int SimpleChest::amountOf(Chests kind) const {
    switch (kind) {
        case Chests::StoreDiamondSpectacularChest:
            return largestDiamondPack;
        case Chests::StoreCoinsColosalChest:
            return largestCoinPack;
        case Chests::MillionChest1:
            // A negative pay is raised to 0, which `Collect` then leaves uncredited.
            return std::max(profile().MaxChestCurrentPay(), 0);
        default:
            return listedAmount(kind);
    }
}

void SimpleChest::InitChest(Chests kind) {
    kind_ = kind;
    // Kept for `Collect`, so that a top pay which changes while the chest is open does not alter
    // the prize on show.
    countDiamantIWillPay = amountOf(kind);
    title->text = prizeOf(kind)->title.str();
    prize->set(prizeOf(kind)->currency, countDiamantIWillPay);
    chestPictures.show(looks.at(kind).chest);
    // Must follow `set`, which puts the currency's general picture in this same image.
    prize->imageIconAward->picture = looks.at(kind).goods;

    const bool trial = kind == Chests::StoreFreeVIPPasaporteTeenMinits;
    if (trial || kind == Chests::StoreVIPPasaporteSevenDays) {
        // A passport has no balance to count into, so the bar and the amount give way to the
        // passport and its duration: picture 0 for the trial, 1 for the seven days.
        prize->informativeBar->dontShow = true;
        prize->textMeshCountAward->object().hide();
        vipPasaporte->show();
        vipPasaporteTime[trial ? 0 : 1]->show();
    } else if (kind == Chests::PowerUp1) {
        clasicCard->hide();
        powerUpEffect->show();
    }
    playSound(MenuSounds::openChest);
}

// The special star shows its further awards before it can be collected; the other kinds go
// straight to the button.
void SimpleChest::NextStep() {
    (kind_ == Chests::StorSpecialStar ? moreAwards : buttonCollect)->show();
}

void SimpleChest::PlaySoundOpenChest() {
    playSound(MenuSounds::raiseTurnCard);
    after(1.8s, [] { playSound(MenuSounds::turnThePage); });
}

// `beginPayment` comes first, so a repeated tap credits nothing. The bar's count is ended before
// the balance changes, and the screen is closed only after all is credited.
void SimpleChest::Collect() {
    if (!beginPayment()) return;
    prize->finishCount();
    payBundle();
    // The passports and PowerUp1 have amount 0 and are paid by `payBundle` alone. StorSpecialStar
    // gets both: its 100 stars here, its coins and diamonds there.
    if (countDiamantIWillPay > 0) profile().addBalance(prizeOf(kind_)->currency, countDiamantIWillPay);
    ManagerChest::instance->FinishChest(false);
    playSound(MenuSounds::buttonOk);
}

// Runs once per chest, under the guard in `Collect`; a kind with no extras falls to the default
// and adds nothing.
void SimpleChest::payBundle() const {
    switch (kind_) {
        case Chests::StoreFreeVIPPasaporteTeenMinits:
            return profile().AddVipPasaporte(VipPasaporteProducts::TeenSeconds, 0);
        case Chests::StoreVIPPasaporteSevenDays:
            return profile().AddVipPasaporte(VipPasaporteProducts::UndifinedTime, passportDays);
        // Adds a wild refill and a wild to the inventory, then the boosters and VIP days that the
        // special star brings too.
        case Chests::PowerUp1:
            keys::wildRefill.add(1);
            Inventario::myItems->AgregarItems(PowerUps::PonerUnWild);
            return payBoostersAndVipDays();
        case Chests::StorSpecialStar:
            profile().AddMoney(specialStarCoins);
            profile().AddDiamond(specialStarDiamonds);
            return payBoostersAndVipDays();
        default:
            return;
    }
}

// Takes a copy of the player's maximum to show.
void PowerUp1Effect::start() {
    maximumCurrent = profile().PowerUp1Maximum();
    textMesh->setNumber(maximumCurrent);
}

// Raises the copy and its label by one, from 5 to 6 for example; the profile is not written here.
void PowerUp1Effect::UpdateValue() {
    maximumCurrent = saturatingAdd(maximumCurrent, 1);
    textMesh->setNumber(maximumCurrent);
    playSound(MenuSounds::plinSound);
}

}  // namespace vellorin
