// The profile's creation, balances and options.
#include "profile/user_data.h"

#include "profile/manager_sounds.h"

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
// stored. Each is worked out from the rules, at the top bet (x100, a stake of 5000):
// - coins owed are paid when the spin that won them ends, so at most one spin, its free games, a bonus game and its
//   double-bonus chest are owed. A spin pays at most 27 lines of five wilds, 27 x 500 x 100 = 1,350,000; free games
//   are at most 15 (one for each cell that shows a scatter) and each pays as a spin; a bonus game lasts at most
//   15 x 3 s + 4.5 s, so it has at most 2,970 picks at one a frame, each at most 8 stakes, 40,000; the chest pays at
//   most 74 stakes, 370,000. In all 16 x 1,350,000 + 2,970 x 40,000 + 370,000 = 140,770,000.
// - diamonds owed: at most 4 a pick and 74 from the chest, 2,970 x 4 + 74 = 11,954. Stars owed: only the chest, 74.
// - saved spin chests: the largest MAX chest holds 10, and collecting the full bar after it counts one more, 11. A MAX
//   chest larger than 10 is cut to 10 with them, or the chests saved could never fill it.
// - the MAX chest's stage: the last is 4, the million chest, which is reached with a size of 10.
namespace wakeLimits {

constexpr int coinsOwed = 140'770'000, diamondsOwed = 11'954, starsOwed = 74;
constexpr int chestsSaved = 11;
constexpr int lastMaxChestStage = 4, lastMaxChestSize = 10;

void cutToWhatPlayCanOweOrBuild() {
    const auto cut = [](const StoredInt& count, int most) {
        if (count.get() > most) count.set(most);
    };
    cut(keys::coinsOwed, coinsOwed);
    cut(keys::diamondsOwed, diamondsOwed);
    cut(keys::starsOwed, starsOwed);
    cut(keys::chestsSaved, chestsSaved);
    cut(keys::maxChestMaximum, lastMaxChestSize);
    if (keys::maxChestStage.get() > lastMaxChestStage) {
        keys::maxChestStage.set(lastMaxChestStage);
        keys::maxChestMaximum.set(lastMaxChestSize);
    }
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
