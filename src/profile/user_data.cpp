// The profile's creation, balances and options.
#include "profile/user_data.h"

#include "profile/manager_sounds.h"
#include "progression/chests/bubble_stars.h"
#include "progression/chests/dealt_chests.h"

namespace vellorin {

namespace {

int storedOr(const StoredInt& balance, int unstored) {
    const int stored = balance.get();
    return stored == keys::absent ? unstored : stored;
}

// Play takes none of these below 0, and in a damaged store such a debt would swallow whatever is won or bought.
void forgiveDebts() {
    const auto forgive = [](const StoredInt& count) {
        if (count.get() < 0 && count.get() != count.fallback) count.set(std::max(count.fallback, 0));
    };
    for (const StoredInt& count :
         {keys::money, keys::diamond, keys::stars, keys::levelBoosters, keys::vipDays, keys::wildRefill}) {
        forgive(count);
    }
    for (const MachineRow& machine : machines) forgive(machine.keys.level);
}

// A bar is emptied only when it holds exactly five pearls: with more it would stay full and never pay again.
void emptyOverfullBars() {
    for (const MachineRow& machine : machines) {
        if (machine.keys.barLine.get() > UserData::pearlsInFullBar) machine.keys.barLine.set(0);
    }
}

// What a damaged store holds beyond what play can owe or build is cut back to that at wake; a balance is kept as
// stored. A ceiling may be loose, never below what play can owe. At the top bet (x100, a stake of 5,000):
// - coins owed are credited when the spin that won them ends with its features, so a spin, its free games, one bonus
//   game (a spin and its series bring at most one) and that game's double-bonus chest are owed at most:
//   - a spin pays at most 27 lines of five wilds, the paytable's top of 500: 27 x 500 x 100 = 1,350,000;
//   - free games are one for each cell that shows "Free", at most 15 (the machines add none), each paid as a spin, and
//     those of a free spin add none: 15 x 1,350,000 = 20,250,000;
//   - a bonus game's picks are its playfield's pick objects, each won once: at most 60 (the Pirates' pool of ten
//     barrels for each of the six picks of the longest game), each at most 8 stakes (Paris draws 5 to 8):
//     60 x 8 x 5,000 = 2,400,000;
//   - its double-bonus chest pays one card, at most 14 stakes in coins (10 to 14): 70,000;
//   in all 1,350,000 + 20,250,000 + 2,400,000 + 70,000 = 24,070,000.
// - diamonds owed: a pick draws at most 4 and the chest at most 74 (40 to 74): 60 x 4 + 74 = 314.
// - stars owed: a pick pays none and the chest at most 9 (5 to 9): 9.
// - saved spin chests: the largest MAX chest holds 10, and collecting the full bar after it counts one more, 11. A MAX
//   chest larger than 10 is cut to 10 with them, or the chests saved could never fill it. A spin chest shown and not
//   collected holds on to the chests that it stands for, at most 11, and as many again may be saved after it.
// - the MAX chest's stage: the last is 4, the million chest, which is reached with a size of 10.
// - the million chest's prize starts at 100,000 and grows only when a bubble pays, by that bubble's raise, in the
//   frame that counts the bubble's pay: 100,000 + 25,000 A + 50,000 B + 100,000 C, with A, B and C the stored counts.
namespace wakeLimits {

constexpr int coinsOwed = 1'350'000 + 15 * 1'350'000 + 60 * 8 * 5'000 + 14 * 5'000;
constexpr int diamondsOwed = 60 * 4 + 74, starsOwed = 9;
constexpr int chestsSaved = 11;
constexpr int lastMaxChestStage = 4, lastMaxChestSize = 10;
static_assert(coinsOwed == 24'070'000 && diamondsOwed == 314);

// The bubbles' raises as the game stores them, each with its count.
long long topPrizeExplained() {
    long long prize = keys::maxChestPay.fallback;
    for (std::size_t bubble = 0; bubble < BubbleStars::bubbles.size(); ++bubble) {
        prize += static_cast<long long>(BubbleStars::bubbles[bubble].pay) * BubbleStars::paid(bubble);
    }
    return prize;
}

void cutToWhatPlayCanOweOrBuild() {
    const auto cut = [](const StoredInt& count, long long most) {
        if (count.get() > most) count.set(static_cast<int>(most));
    };
    cut(keys::coinsOwed, coinsOwed);
    cut(keys::diamondsOwed, diamondsOwed);
    cut(keys::starsOwed, starsOwed);
    cut(keys::chestsSaved, chestsSaved + std::min(dealt::spinChestMultiplier(), chestsSaved));
    cut(keys::maxChestMaximum, lastMaxChestSize);
    if (keys::maxChestStage.get() > lastMaxChestStage) {
        keys::maxChestStage.set(lastMaxChestStage);
        keys::maxChestMaximum.set(lastMaxChestSize);
    }
    cut(keys::maxChestPay, topPrizeExplained());
}

}  // namespace wakeLimits

const StoredInt& owedKey(Consumibles currency) {
    if (currency == Consumibles::money) return keys::coinsOwed;
    return currency == Consumibles::diamond ? keys::diamondsOwed : keys::starsOwed;
}

}  // namespace

void UserData::awake() {
    userData = this;
    device().keepScreenAwake(true);
    AllLevelsInfo = object().get<Slot>();
    slotGoals = object().get<SlotGoalsData>();
    diaryGoals = object().get<DiaryGoalsData>();
    lenguages = object().get<Lenguages>();
    challenges = object().get<Challenges>();
    currentLenguage = lenguages->startingLanguage();
    forgiveDebts();
    emptyOverfullBars();
    wakeLimits::cutToWhatPlayCanOweOrBuild();
}

int UserData::Money() const {
    return storedOr(keys::money, money);
}

void UserData::SetMoney(int value) {
    money = value;
    keys::money.set(value);
}

int UserData::owed(Consumibles currency) const {
    return std::max(owedKey(currency).get(), 0);
}

void UserData::owe(Consumibles currency, int amount) {
    owedKey(currency).set(saturatingAdd(owed(currency), amount));
}

int UserData::payOwed(Consumibles currency) {
    const int amount = owed(currency);
    if (amount > 0) {
        addBalance(currency, amount);
        owedKey(currency).set(0);
    }
    return amount;
}

int UserData::Diamond() const {
    return storedOr(keys::diamond, diamond);
}

void UserData::SetDiamond(int value) {
    diamond = value;
    keys::diamond.set(value);
}

int UserData::balance(Consumibles currency) const {
    if (currency == Consumibles::money) return Money();
    return currency == Consumibles::diamond ? Diamond() : Stars();
}

void UserData::addBalance(Consumibles currency, long long amount) {
    if (currency == Consumibles::money) AddMoney(amount);
    if (currency == Consumibles::diamond) AddDiamond(amount);
    if (currency == Consumibles::star) AddStars(amount);
}

void UserData::OnOffSound() {
    SetSounds(!Sounds());
    Sounds() ? ManagerSounds::instance->ActiveSound() : ManagerSounds::instance->MuteSound();
}

void UserData::OnOffMusic() {
    SetMusic(!Music());
    Music() ? ManagerSounds::instance->ActiveMusic() : ManagerSounds::instance->MuteMusic();
}

void UserData::SetLenguage(Idioms newLenguageToSet) {
    currentLenguage = newLenguageToSet;
    lenguages->SetMyLenguage(newLenguageToSet);
}

}  // namespace vellorin
