// The player's profile: balances, options, the session ladder, the VIP passport, each machine's progress and the cards
// owned. There is one, created by the first scene and kept for the whole run; `profile()` reaches it. A property reads
// its key (see keys.h) every time and writes it at once. Nothing here checks a price: callers ask first.
#pragma once

#include <vector>

#include "profile/analytics.h"
#include "profile/keys.h"
#include "profile/lenguages.h"
#include "profile/session.h"
#include "profile/slot.h"
#include "progression/challenges/challenges.h"
#include "progression/characters/character_card.h"
#include "progression/goals/diary_goals_data.h"
#include "progression/goals/slot_goals_data.h"

namespace vellorin {

// The three currencies.
enum class Consumibles { money, diamond, star };

// What a grant of the VIP passport gives: the free trial, one day, three days, or as many as the caller says.
enum class VipPasaporteProducts { TeenSeconds, OneDay, ThreeDays, UndifinedTime };

// The free gift that waits in the store.
enum class Gifts { None, SimpleCoins, TheVip, VipCoins };

// The gold card that the gifts panel offers.
enum class GiftsForYou { None, GoldCharacterOne, GoldCharacterTwo, GoldCharacterThree, GoldCharacterFour, WhoKnows };
// Their names, from `GoldCharacterOne`.
inline constexpr std::array<std::string_view, 4> giftCards{"Rebecca", "Lucanto", "Trevor", "Carrie"};

class UserData : public Behaviour {
public:
    static inline Ref<UserData> userData;
    static constexpr Analytics analytics{};

    // Set by the scene. The two balances count until their keys are first written.
    int money = 0, diamond = 0;
    int ExtraGamesMaquinaActual = 0;  // free games added to every award of them
    int ExtraBonusMaquinaActual = 0;  // picks added to every bonus game

    // Found on the same object.
    Ref<Slot> AllLevelsInfo;
    Ref<SlotGoalsData> slotGoals;
    Ref<Challenges> challenges;

    // These last only for the run.
    Idioms currentLenguage = Idioms::None;
    Slots currentSlot = Slots::None;  // the machine in focus
    Slots prevSlot = Slots::None;     // the machine last entered
    bool theInitialAwardHaveBeenPaid = false;
    bool oneNotification = false;

    void awake() override;
    void start() override { loadCharacters(); }

    // ---- Balances. Adding stops at the 32-bit limit; a negative amount spends.

    int Money() const;
    void SetMoney(int value);
    void AddMoney(long long amount) { SetMoney(saturatingAdd(Money(), amount)); }
    int Diamond() const;
    void SetDiamond(int value);
    void AddDiamond(long long amount) { SetDiamond(saturatingAdd(Diamond(), amount)); }
    int Stars() const { return keys::stars.get(); }
    void SetStars(int value) { keys::stars.set(value); }
    void AddStars(long long amount) { keys::stars.add(amount); }
    int balance(Consumibles currency) const;
    void addBalance(Consumibles currency, long long amount);
    // Whether this many coins can be taken.
    bool CanIRest(int moneyToRest) const { return Money() >= moneyToRest; }

    // Coins won in a machine, and diamonds and stars won in a bonus game, wait here until they are credited, so that
    // closing the game cannot lose them. Whatever still waits is credited when the next scene starts.
    int owed(Consumibles currency) const;
    void owe(Consumibles currency, int amount);
    // Moves what waits of this currency into the balance, and answers how much it was.
    int payOwed(Consumibles currency);
    int owedCoins() const { return owed(Consumibles::money); }
    void oweCoins(int amount) { owe(Consumibles::money, amount); }
    int payOwedCoins() { return payOwed(Consumibles::money); }

    // ---- Options

    bool Sounds() const { return keys::sounds.get(); }
    void SetSounds(bool value) { keys::sounds.set(value); }
    bool Music() const { return keys::music.get(); }
    void SetMusic(bool value) { keys::music.set(value); }
    void OnOffSound();
    void OnOffMusic();
    void SetLenguage(Idioms newLenguageToSet);

    // ---- Daily goals, by the numbers of `dailyGoal`

    void SaveGoal(int wichOne) { diaryGoals->SaveNewGoalDone(wichOne); }
    StatusDiaryGoal GetStatusGoal(int wichOne) const { return diaryGoals->GetStatus(wichOne); }
    void DesactiveGoal(int wichOne) { diaryGoals->SaveGoalDesactivate(wichOne); }
    void ResetGoal(int wichOne) { diaryGoals->SaveResetGoal(wichOne); }
    bool AllGoalsHasBeenPaid() const { return diaryGoals->AllGoalsHasBeenPaid(); }
    bool CheckLastGoal() const { return diaryGoals->PayTheLastDiaryGoal(); }

    // ---- The moments at which an advert could be loaded and shown. None is.

    void LoadAd() {}
    void ShowAd() {}

    // ---- The session ladders

    // The session that a stored number stands for.
    static Session ParseInt(int session);
    Session CurrentSession() const { return ParseInt(keys::session.get()); }
    void SetCurrentSession(Session value) { keys::session.set(static_cast<int>(value)); }
    Session ChallengeCurrentSession() const { return ParseInt(keys::challengeSession.get()); }
    void SetChallengeCurrentSession(Session value) { keys::challengeSession.set(static_cast<int>(value)); }
    // The counter that picks blocks of results in `SessionX`; -1 before the first.
    int PlayingSessions() const { return keys::playingSessions.get(); }
    void SetPlayingSessions(int value) { keys::playingSessions.set(value); }
    int ChallengePlayingSessions() const { return keys::challengePlayingSessions.get(); }
    void SetChallengePlayingSessions(int value) { keys::challengePlayingSessions.set(value); }
    // The difficulty group of those blocks.
    int ResultsGroups() const { return keys::resultsGroups.get(); }
    void SetResultsGroups(int value) { keys::resultsGroups.set(value); }
    int ChallengeResultsGroups() const { return keys::challengeResultsGroups.get(); }
    void SetChallengeResultsGroups(int value) { keys::challengeResultsGroups.set(value); }
    // The spins ("tiros") of the current session, under both their names.
    int SpinPoints() const { return keys::spinPoints.get(); }
    void SetSpinPoints(int value) { keys::spinPoints.set(value); }
    int currentTiros() const { return SpinPoints(); }
    void SetCurrentTiros(int value) { SetSpinPoints(value); }

    // Counts one spin; outside a challenge the count stops at a full chest.
    void SumarUnTiro();
    // Completes a spin chest and climbs the ladder.
    void SubirSession();
    // The same for a player who leaves the machine to collect, unless the chest may only be collected.
    void AdvanceGoToCollect();
    // Ends a challenge, won or lost, and climbs the challenges' ladder.
    void SubirChallengeSession();
    // Whether this is one of the sessions meant to carry an advert.
    bool ValidatedAdd() const;

    // ---- Spin chests and the MAX chest

    // Spin chests completed.
    int CantidadDeCofresCobrados() const { return keys::chestsCompleted.get(); }
    void SetCantidadDeCofresCobrados(int value) { keys::chestsCompleted.set(value); }
    // Spin chests saved toward the MAX chest and not paid yet.
    int CountChestSaved() const { return keys::chestsSaved.get(); }
    void SetCountChestSaved(int value) { keys::chestsSaved.set(value); }
    // 1 while the full chest may be collected but not saved.
    int OnlyGoToCollect() const { return keys::onlyGoToCollect.get(); }
    void SetOnlyGoToCollect(int value) { keys::onlyGoToCollect.set(value); }
    int MaxChestMaximum() const { return keys::maxChestMaximum.get(); }
    void SetMaxChestMaximum(int value) { keys::maxChestMaximum.set(value); }
    // The stage: 0 locked, 1 to 3 the MAX chests, 4 the million chest.
    int MaxChestDesbloqueado() const { return keys::maxChestStage.get(); }
    void SetMaxChestDesbloqueado(int value) { keys::maxChestStage.set(value); }
    int MaxChestCurrentPay() const { return keys::maxChestPay.get(); }
    void SetMaxChestCurrentPay(int value) { keys::maxChestPay.set(value); }
    void ResetMaxChest();

    // ---- Play counters and flags

    // Spin chests counted toward the daily goal of ten.
    int GoalfiftySpinChestCheck() const { return keys::goalSpinChests.get(); }
    void SetGoalfiftySpinChestCheck(int value) { keys::goalSpinChests.set(value); }
    int GoalThreeChallenges() const { return keys::goalChallenges.get(); }
    void SetGoalThreeChallenges(int value) { keys::goalChallenges.set(value); }
    int TurboCount() const { return keys::turboCount.get(); }
    void SetTurboCount(int value) { keys::turboCount.set(value); }
    // Progress toward the next turbo charge.
    float MiniTurboCount() const { return keys::miniTurboCount.get(); }
    void SetMiniTurboCount(float value) { keys::miniTurboCount.set(value); }
    // Spins that one turbo charge lasts on the machine in focus.
    int TurboSpoins() const;
    // The stock to which the wild power-up is refilled.
    int PowerUp1Maximum() const { return keys::wildRefill.get(); }
    void SetPowerUp1Maximum(int value) { keys::wildRefill.set(value); }
    int PayMaxRecently() const { return keys::payMaxRecently.get(); }
    void SetPayMaxRecently(int value) { keys::payMaxRecently.set(value); }
    int DailyPresentation() const { return keys::dailyPresentation.get(); }
    void SetDailyPresentation(int value) { keys::dailyPresentation.set(value); }
    int MoneditasComment() const { return keys::moneditasComment.get(); }
    void SetMoneditasComment(int value) { keys::moneditasComment.set(value); }
    int CanAdvanceTime() const { return keys::canAdvanceTime.get(); }
    void SetCanAdvanceTime(int value) { keys::canAdvanceTime.set(value); }
    // Not stored, and kept across scenes.
    bool Spining() const { return spining; }
    void SetSpining(bool value) { spining = value; }
    bool AutoSpin() const { return autoSpin; }
    void SetAutoSpin(bool value) { autoSpin = value; }

    // ---- The VIP passport and the gifts

    bool VIPPasaporte() const { return keys::vipPassport.get(); }
    void SetVIPPasaporte(bool value) { keys::vipPassport.set(value); }
    // Whether the passport is the free trial.
    bool VipPassportFree10Minutes() const { return keys::vipFreeTrial.get(); }
    void SetVipPassportFree10Minutes(bool value) { keys::vipFreeTrial.set(value); }
    int VIPPassportDays() const { return keys::vipDays.get(); }
    void SetVIPPassportDays(int value) { keys::vipDays.set(value); }
    void AddVipPasaporte(VipPasaporteProducts vipPasaporteProducts, int undifinedTimeDays);
    // Uses up one day; the last one ends the passport.
    void VipPassportRestADay();
    void VipPassportEmpity() { SetVIPPasaporte(false); }
    // Ends the free trial. Paid days beneath it keep the passport on.
    void VipPassportFreeEmpity();

    Gifts AreThereGiftToCollect() const;
    void SetAreThereGiftToCollect(Gifts gift);
    GiftsForYou GiftsAvalaibles() const;
    void SetGiftsAvalaibles(GiftsForYou gift);
    // The gift that follows the stored one. Stores nothing.
    GiftsForYou UpdateGift() const;

    // ---- Each machine's progress. Without a machine as argument, an operation acts on the one in focus.

    int GetMyLevel(Slots slots) const;
    void LevelUpSlot(Slots current);
    int GetMyLinePoints() const;
    // Moves the focus.
    void AddLinePoints(Slots currentSlotTheLobby);
    void DescountLinePoints();
    // The pearls on the lines bar.
    static constexpr int pearlsInFullBar = 5;
    int GetBarLineCount() const;
    void AddBarLine();
    // Empties a bar of exactly five pearls and counts its reward.
    bool CheckAndResetBarLine();
    int GetTotalRewardBarLineCount() const;
    // Moves the focus.
    void AddTotalRewardLinePoints(Slots currentSlotTheLobby);
    int GetDobleBonusPoints() const;
    // Replaces the points; it does not add.
    void AddDobleBonusPoints(int value);
    // Whether the payline of this number is bought. A machine other than `None` takes the focus.
    bool GetMyLineLevel(int numberOfTheLine, Slots slots);
    // Marks a payline bought, counted from the first on sale: 0 is line 6. A machine other than `None` takes the focus.
    void SaveNewLineInSlot(int numberOfTheLine, Slots slots);
    BoughtLines GetMyLinesWinners() const { return AllLevelsInfo->lines(currentSlot); }
    int CurrentPageSlotGoals() const { return static_cast<int>(machineIndex(currentSlot)); }

    // ---- Character cards. The lists are filled when the profile starts, and hold the same cards, not copies.

    const CardList& getAllCharacters() const { return allCharacters; }
    const CardList& getCharactersThatIHave() const { return characterThatIHave; }
    // Whether the saved game holds a card; a card lent for the run is not one.
    bool ownsACard() const;
    // Without a chosen one: the first owned card, or a random bronze one lent for this run.
    Ref<CharacterCard> MainCurrentCharacter();
    void SetMainCurrentCharacter(CharacterCard& card);
    void SetMainCharacter(std::string_view cardNameCharacter);
    bool IsMainCharacter(std::string_view nameCard);
    // Empty for an unknown name.
    Ref<CharacterCard> GetCardFromAllCharacters(std::string_view namenewCard) const;
    // Grants the card of this one's name: a new card joins the collection, an owned one gains a level.
    void NewCharacter(const CharacterCard& characterCard);
    void NewCharacterInitial(CharacterCard& characterCard, int level);
    // The level of the owned card of this one's name, or 0.
    int CheckIfIAlreadyHaveTheCaracterAndHisLevel(const CharacterCard& character) const;
    bool FindCharacterOfSilver() const;
    // Puts the owned cards in the order in which they were won.
    void OrderListCharactersThatIHave();
    void PayCharacterGold(GiftsForYou gift);
    int CountBoosterLevelCharacter() const { return keys::levelBoosters.get(); }
    void SetCountBoosterLevelCharacter(int value) { keys::levelBoosters.set(value); }

private:
    void loadCharacters();
    void focusOn(Slots machine);

    Ref<DiaryGoalsData> diaryGoals;
    Ref<Lenguages> lenguages;
    bool spining = false, autoSpin = false;
    CardList allCharacters, characterThatIHave;
    Ref<CharacterCard> mainCurrentCharacter;
};

inline UserData& profile() {
    return *UserData::userData;
}

}  // namespace vellorin
