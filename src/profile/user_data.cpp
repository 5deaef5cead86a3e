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
