// The profile's keys, with the values of a new player. Saved games rely on every letter of them, irregular as they are.
#pragma once

#include <array>

#include "profile/machines.h"
#include "profile/stored.h"

namespace vellorin::keys {

inline constexpr int absent = -1;

inline std::string joined(std::string_view stem, std::string_view suffix) {
    std::string key(stem);
    key += suffix;
    return key;
}

inline constexpr StoredInt money{"money", absent};
inline constexpr StoredInt diamond{"diamond", absent};
inline constexpr StoredInt stars{"stars"};
// The newcomer's introduction waits for the free games or bonus game offered when the machine was first entered.
inline constexpr StoredFlag introductionPutOff{"introductionPutOff"};
inline constexpr StoredInt coinsOwed{"coinsOwed"};        // won in a machine and not credited yet
inline constexpr StoredInt diamondsOwed{"diamondsOwed"};  // won in a bonus game and not credited yet
inline constexpr StoredInt starsOwed{"starsOwed"};

inline constexpr StoredFlag sounds{"sounds", true};
inline constexpr StoredFlag music{"music", true};
inline constexpr StoredText language{"myIdiom", "none"};

inline constexpr StoredInt session{"CurrentSession"};
inline constexpr StoredInt challengeSession{"ChallengeCurrentSession"};
inline constexpr StoredInt playingSessions{"PlayingSessions", absent};
inline constexpr StoredInt challengePlayingSessions{"ChallengePlayingSessions", absent};
inline constexpr StoredInt resultsGroups{"resultsGroups"};
inline constexpr StoredInt challengeResultsGroups{"ChallengeResultsGroups"};
inline constexpr StoredInt spinPoints{"spinPoints"};

inline constexpr StoredInt chestsCompleted{"CantidadDeCofresCobrados"};
inline constexpr StoredInt chestsSaved{"countChestSaved"};
inline constexpr StoredInt onlyGoToCollect{"OnlyGoToCollect"};
inline constexpr StoredInt maxChestMaximum{"MaxChestMaximum", 3};
inline constexpr StoredInt maxChestPay{"MaxChestCount", 100000};
inline constexpr StoredInt maxChestStage{"MaxChestDesbloqueado"};
inline constexpr StoredInt goalSpinChests{"GoalFiveSpinChestCheck"};
inline constexpr StoredInt goalChallenges{"GoalThreeChallenges"};

inline constexpr StoredText bet{"Bet_", "no hay carga"};  // the multiplier, in decimal
inline constexpr StoredInt turboCount{"TurboCount"};
inline constexpr StoredFloat miniTurboCount{"MiniTurboCount"};

inline constexpr StoredInt payMaxRecently{"PayMaxRecently"};
inline constexpr StoredInt dailyPresentation{"DailyPresentation"};
inline constexpr StoredInt moneditasComment{"moneditasComment"};
inline constexpr StoredInt canAdvanceTime{"canAdvanceTime", 2};

inline constexpr StoredFlag vipPassport{"VipPassport"};
inline constexpr StoredFlag vipFreeTrial{"vipPassportFree10Minutes"};
inline constexpr StoredInt vipDays{"VIPPasaporteTimeSaved"};
inline constexpr StoredText storeGift{"AreThereGiftToCollect", "None"};
inline constexpr StoredInt goldGift{"GiftsForYou", 1};

inline constexpr StoredInt swaps{"intercambiarSimbolos", 3};
inline constexpr StoredInt wilds{"ponerUnWild", 3};
inline constexpr StoredInt wildReels{"moverColumna", 3};
inline constexpr StoredInt wildRefill{"powerUp1Maximum", 3};

// A card's level is stored under its bare name.
inline constexpr StoredText mainCharacter{"MainCharacter", ""};
inline constexpr StoredInt levelBoosters{"countBosterLevelCharacter", 2};
inline std::string cardOrder(std::string_view card) {
    return joined(card, "_order");
}
inline std::string cardWork(std::string_view card) {
    return std::string(card) + "_work";
}

inline std::string countdownStart(std::string_view countdown) {
    return joined(countdown, "_Time");
}

// The chests of completed lines bars that have not paid yet.
inline std::string lineChestsOwed(Slots machine) {
    return joined("lineChestsOwed", nameOf(machine));
}

// What a chest on show has dealt, until its collect pays it (see progression/chests/dealt_chests.h).
inline constexpr StoredText spinChestDealt{"spinChestDealt", ""};
inline constexpr StoredText welcomeHandDealt{"welcomeHandDealt", ""};
inline constexpr std::array<StoredText, 3> handDealt{{{"bronzeHandDealt", ""},  // by quality
                                                      {"silverHandDealt", ""},
                                                      {"goldHandDealt", ""}}};
// The hands that a machine's lines bar deals, apart from those of the store, by quality.
inline constexpr std::array<StoredText, 3> linesBarHandDealt{
    {{"linesBarBronzeHandDealt", ""}, {"linesBarSilverHandDealt", ""}, {"linesBarGoldHandDealt", ""}}};
inline constexpr std::array<StoredText, 3> offerCardDealt{
    {{"bronzeOfferCardDealt", ""}, {"silverOfferCardDealt", ""}, {"goldOfferCardDealt", ""}}};
inline std::string lineChestDealt(Slots machine) {
    return joined("lineChestDealt", nameOf(machine));
}
inline std::string dobleBonusChestDealt(Slots machine) {
    return joined("dobleBonusChestDealt", nameOf(machine));
}

// Free games and a bonus game that a machine has awarded and not played yet: the spins left, the "Bonus" symbols of
// the game, and the bet at which they pay. Record 0 is the machine's own; the later ones, numbered from 1, hold what
// challenges won and left unplayed while the machine was owed an earlier record.
inline std::string owedRecord(std::string_view stem, Slots machine, int record) {
    std::string key = joined(stem, nameOf(machine));
    return record == 0 ? key : key + std::to_string(record);
}
inline std::string freeGamesOwed(Slots machine, int record = 0) {
    return owedRecord("freeGamesOwed", machine, record);
}
inline std::string bonusOwed(Slots machine, int record = 0) {
    return owedRecord("bonusOwed", machine, record);
}
inline std::string featuresBet(Slots machine, int record = 0) {
    return owedRecord("featuresBet", machine, record);
}
// A bonus game of the record that has begun and not shown its result (see slot/bonus/bonus_in_play.h).
inline std::string bonusInPlay(Slots machine, int record = 0) {
    return owedRecord("bonusInPlay", machine, record);
}

// The running total of the record's free games, as their result will show it.
inline std::string freeGamesWon(Slots machine, int record = 0) {
    return owedRecord("freeGamesWon", machine, record);
}
// 1 from the frame of the last free spin's result to the frame in which the series' total is collected: every spin is
// played, and the total is still to be shown. A store from before it holds a total with no spins left instead.
inline std::string freeGamesOver(Slots machine, int record = 0) {
    return owedRecord("freeGamesOver", machine, record);
}
// What the spin that won the record's bonus game, and a series before the game, had won, as its result will show it.
inline std::string bonusWonBefore(Slots machine, int record = 0) {
    return owedRecord("bonusWonBefore", machine, record);
}
// A free spin of the record's series that has begun and not shown its result (see slot/spin_in_play.h).
inline std::string freeSpinInPlay(Slots machine, int record = 0) {
    return owedRecord("freeSpinInPlay", machine, record);
}
// A spin of the machine that is paid for and has not shown its result (see slot/spin_in_play.h).
inline std::string spinInPlay(Slots machine) {
    return joined("spinInPlay", nameOf(machine));
}
// A challenge's own, which only its challenge takes up.
inline std::string spinInPlay(Slots machine, bool challenge) {
    return challenge ? std::string("challengeSpinInPlay") : spinInPlay(machine);
}

// The keys of each machine's progress are in its row, in profile/machines.h.

}  // namespace vellorin::keys
