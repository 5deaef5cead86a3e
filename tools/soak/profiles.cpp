/*
 * Builds the launches that soak play starts from, and holds the key names and values for altering
 * a stored profile. launchAt draws everything from one generator made from the seed: the locale,
 * then the window, then, through playedProfile, the stored values. The order of those draws is
 * therefore part of what a seed means. listFamilies puts the key names together once;
 * storedKeyFamilies keeps the result and isListedKey searches it.
 */
#include "soak/profiles.h"

#include <climits>
#include <limits>

#include "profile/keys.h"
#include "profile/watch.h"
#include "progression/goals/slot_goals_data.h"
#include "slot/owed_features.h"
#include "soak/bubbles.h"
#include "store/rewared_ad_offer.h"

namespace vellorin::soak {
namespace {

using Family = std::vector<std::string>;

// The first name is the main character of each played profile. The count, 18, shares no factor
// with the step of seven in playedProfile, which thus reaches 18 different cards before it repeats
// one. A count divisible by seven would break that.
constexpr std::array cards{"Wanda",         "Gina",    "Calvin", "Kit",    "Dante Hugh", "Bryanna",
                           "Debora Mehora", "Ralph",   "Bambi",  "Gary",   "Percy",      "Leo",
                           "Carlotta",      "Rebecca", "Trevor", "Carrie", "Roger",      "Lucanto"};

// clang-format off
constexpr std::array singleKeys{
    "AmountGiftsHasbeenpayed", "AreThereGiftToCollect", "Bet_", "bubbleOnShow", "bubbleStarOnShow", "bubbleStarsOwed",
    "bubbleStatusA", "bubbleStatusB",
    "bubbleStatusC", "canAdvanceTime", "CantidadDeCofresCobrados", "challengeInPlay", "challengeSpinInPlay", "ChallengeCurrentSession",
    "ChallengePlayingSessions", "ChallengeResultsGroups", "charactersChallenges", "coinsOwed",
    "countBosterLevelCharacter", "countChestSaved", "CountTimesToInit", "currentlevel", "CurrentLote",
    "CurrentSession", "DailyPresentation", "diamond", "GiftsForYou", "GoalFiveSpinChestCheck", "GoalThreeChallenges",
    "GoToComment", "HowOftenCommentGame", "IddleFriendNotify", "initResultPath", "introductionPutOff", "intercambiarSimbolos",
    "MainCharacter", "MaxChestCount", "MaxChestDesbloqueado", "MaxChestMaximum", "MaximumGift", "MiniTurboCount",
    "moneditasComment", "money", "moverColumna", "music", "myIdiom", "OnlyGoToCollect", "PayMaxRecently",
    "PlayingSessions", "ponerUnWild", "powerUp1Maximum", "resultsGroups", "resultWonsCount", "SendToWorkACharacter",
    "SilverACharacter", "silverCharacterHowLong", "SlotsStatus", "sounds", "spinPoints", "spinPointsAfterChallenge", "stars", "StoreChestOwed",
    "diamondsOwed", "starsOwed",
    "spinChestDealt", "welcomeHandDealt", "bronzeHandDealt", "silverHandDealt", "goldHandDealt",
    "linesBarBronzeHandDealt", "linesBarSilverHandDealt", "linesBarGoldHandDealt",
    "bronzeOfferCardDealt", "silverOfferCardDealt", "goldOfferCardDealt",
    "TurboCount", "TutoInit", "UnfinishedTestPurchases", "ValueBubbleBonus", "VIPPasaporteTimeSaved", "VipPassport",
    "vipPassportFree10Minutes", "wonIHaveToPay"};
// clang-format on

Family numbered(std::string_view stem, int count) {
    // Numbers run from 0 to count - 1: "diaryGoal" with 7 gives diaryGoal0 to diaryGoal6.
    Family family;
    for (int number = 0; number < count; ++number) family.push_back(std::string(stem) + std::to_string(number));
    return family;
}

std::vector<Family> listFamilies() {
    std::vector<Family> families{numbered("diaryGoal", 7), numbered("resultsWons", 16)};
    // Each of these is a family of one, so by entries a lone key weighs as much as a whole
    // numbered series.
    for (const char* key : singleKeys) families.push_back({key});
    for (const auto& offer : videoOffers) families.push_back({std::string(offer.taken.key)});
    for (const auto name : {watchName::dailyGoals, watchName::videoOffers, watchName::vipPassport}) {
        families.push_back({keys::countdownStart(name)});
    }
    for (const char* suffix : {"", "_order", "_work", "_Time"}) {
        // The reference holds only until the vector grows again, so the family is filled before
        // the next one is added.
        Family& family = families.emplace_back();
        for (const char* card : cards) family.push_back(keys::joined(card, suffix));
    }
    using keys::Machine;
    // Pointers to members let one loop read the same field from the keys of each machine: a family
    // per field, a key per machine.
    for (const auto value :
         {&Machine::level, &Machine::linePoints, &Machine::barLine, &Machine::dobleBonus, &Machine::lineBarRewards}) {
        Family& family = families.emplace_back();
        for (const MachineRow& machine : machines) family.emplace_back((machine.keys.*value).key);
    }
    // Each of these gathers one kind of key over all machines, so the loop below adds to them side
    // by side and they join the result only at the end.
    Family lines, lineChests, lineChestsDealt, dobleBonusChestsDealt, freeGames, bonusGames, featureBets, bonusesInPlay,
        seriesWon, seriesOver, wonBeforeBonus, spinsInPlay, freeSpinsInPlay, goalStates, goalCounts;
    for (std::size_t page = 0; page < machines.size(); ++page) {
        // Page 0 gives Spage0slotGoal0 to 5 for the states and Ipage0slotGoal0 to 5 for the
        // counts. playedProfile spells out the second stem for itself, so the two must change
        // together.
        const std::string goal = "page" + std::to_string(page) + "slotGoal";
        std::ranges::copy(numbered(machines[page].keys.linePrefix, 28), std::back_inserter(lines));
        lineChests.push_back(keys::lineChestsOwed(machines[page].slot));
        lineChestsDealt.push_back(keys::lineChestDealt(machines[page].slot));
        dobleBonusChestsDealt.push_back(keys::dobleBonusChestDealt(machines[page].slot));
        spinsInPlay.push_back(keys::spinInPlay(machines[page].slot));
        for (int record = 0; record < OwedFeatures::recordCount; ++record) {
            freeGames.push_back(keys::freeGamesOwed(machines[page].slot, record));
            bonusGames.push_back(keys::bonusOwed(machines[page].slot, record));
            featureBets.push_back(keys::featuresBet(machines[page].slot, record));
            bonusesInPlay.push_back(keys::bonusInPlay(machines[page].slot, record));
            seriesWon.push_back(keys::freeGamesWon(machines[page].slot, record));
            seriesOver.push_back(keys::freeGamesOver(machines[page].slot, record));
            wonBeforeBonus.push_back(keys::bonusWonBefore(machines[page].slot, record));
            freeSpinsInPlay.push_back(keys::freeSpinInPlay(machines[page].slot, record));
        }
        std::ranges::copy(numbered("S" + goal, 6), std::back_inserter(goalStates));
        std::ranges::copy(numbered("I" + goal, 6), std::back_inserter(goalCounts));
    }
    // A local family left out of this list is lost without a sign, and isListedKey then returns
    // false for its keys.
    families.insert(families.end(), {lines, lineChests, lineChestsDealt, dobleBonusChestsDealt, freeGames, bonusGames,
                                     featureBets, bonusesInPlay, seriesWon, seriesOver, wonBeforeBonus, spinsInPlay,
                                     freeSpinsInPlay, goalStates, goalCounts});
    return families;
}

// Draws values that agree with one another, not each key by itself. Braced initialisers are
// evaluated from left to right, so a seed gives the same profile each time; a draw added or moved
// changes what is drawn after it.
PreferenceMap playedProfile(bool late, Random& random) {
    const int session = late ? 20 : random.range(2, 20);
    // `range` leaves out its upper bound: a late profile gets stage 2 to 4, another 0 to 2, and 0
    // before session 10. A stage above 4 would index past the five sizes below, which operator[]
    // does not check.
    const int maxStage = session < 10 ? 0 : random.range(late ? 2 : 0, late ? 5 : 3);
    // From this size 1 to 3 is taken below to get the chests saved. As the smallest size is 3, the
    // result stays between 0 and one short of full: size 5 gives 2 to 4.
    const int maxSize = std::array{3, 3, 5, 10, 10}[static_cast<std::size_t>(maxStage)];
    PreferenceMap stored{
        {"CurrentSession", session},
        {"CantidadDeCofresCobrados", late ? random.range(20, 200) : session},
        {"spinPoints", random.range(0, 25)},
        {"MaxChestDesbloqueado", maxStage},
        {"MaxChestMaximum", maxSize},
        {"countChestSaved", maxStage > 0 ? std::max(maxSize - random.range(1, 4), 0) : 0},
        {"AmountGiftsHasbeenpayed", random.range(0, 5)},
        {"countBosterLevelCharacter", random.range(0, 3)},
        {"money", random.range(0, 5) == 0 ? random.range(0, 500) : random.range(0, late ? 5000000 : 150000)},
        {"diamond", random.range(0, late ? 3000 : 200)},
        {"stars", random.range(0, late ? 500 : 30)},
        {"MainCharacter", cards.front()},
    };
    // At most 18, the number of cards, so no card comes up twice and overwrites its own place.
    const int owned = late ? random.range(8, 19) : random.range(2, 8);
    for (int place = 0; place < owned; ++place) {
        // Steps of seven visit all three qualities.
        const char* card = cards[static_cast<std::size_t>(place) * 7 % cards.size()];
        stored[card] = random.range(1, late ? 30 : 4);
        // Places 0, 1, 2 and 3 go to cards 0, 7, 14 and 3. Place 0 is the main character, who is
        // thus owned in every played profile.
        stored[keys::cardOrder(card)] = place;
    }
    for (std::size_t index = 0; index < (late ? machines.size() : 2); ++index) {
        const keys::Machine& machine = machines[index].keys;
        const int level = late ? random.range(3, 22) : random.range(2, 5) + session / 6;
        // Each level after the first is worth one point, either spent on a line or still held.
        // Level 8 with 6 lines leaves 1 point; those 6 lines filled the bar of five once, so the
        // bar stands at 1 and the rewards at 1.
        const int lines = random.range(0, level);
        stored[std::string(machine.level.key)] = level;
        stored[std::string(machine.linePoints.key)] = level - 1 - lines;
        stored[std::string(machine.barLine.key)] = lines % 5;
        stored[std::string(machine.lineBarRewards.key)] = lines / 5;
        stored[std::string(machine.dobleBonus.key)] = random.range(0, 3);
        // Bought lines are numbered from 6. The most a profile can have is 20, at level 21, which
        // ends at 25 and so within the 28 numbers that listFamilies gives a machine.
        for (int line = 6; line < 6 + lines; ++line) stored[keys::joined(machine.linePrefix, std::to_string(line))] = 1;
    }
    // About one late profile in three. All seven daily goals share the one state drawn for them.
    if (late && random.range(0, 2) == 0) {
        stored["charactersChallenges"] = random.range(1, 19);
        stored["currentlevel"] = random.range(1, 10);
        const char* state = random.range(0, 2) == 0 ? "forPay" : "desactivate";
        for (const std::string& goal : numbered("diaryGoal", 7)) stored[goal] = state;
        for (int page = 0; page < machineCount; ++page) {
            for (const std::string& goal : numbered("Ipage" + std::to_string(page) + "slotGoal", 5)) {
                // One short, so that the next count completes the goal.
                stored[goal] = machineGoal::timesNeeded - 1;
            }
        }
    }
    if (late) {
        // Some way along the path of the bubble bonus; and at times with a MAX chest that the bar fills on entering.
        store(bubblesAfter(random.range(0, 208)), stored);
        // Stages 3 and 4 both have size 10, so 9 chests are saved. These two values replace the
        // ones drawn above, where the points stop at 24.
        if (maxStage > 2 && random.range(0, 2) == 0) {
            stored["spinPoints"] = 25;
            stored["countChestSaved"] = maxSize - 1;
        }
    }
    return stored;
}

}  // namespace

// A fresh launch is given no stored values here, but its locale and window are drawn as for the
// other ages, so the same seed gives all three the same ones.
Launch launchAt(Age age, std::uint64_t seed) {
    Random random(seed);
    Launch launch{.locale = static_cast<SystemLanguage>(random.range(0, 4)), .seed = seed};
    if (random.range(0, 4) == 0) launch.size = {1600, 720};
    if (age != Age::fresh) launch.prefs = playedProfile(age == Age::late, random);
    return launch;
}

const std::vector<Family>& storedKeyFamilies() {
    // Built on the first call and kept to the end of the program, so callers may hold on to the
    // reference.
    static const std::vector<Family> families = listFamilies();
    return families;
}

// Compares whole keys: a numbered key beyond its family's count, such as diaryGoal7, is not
// listed.
bool isListedKey(std::string_view key) {
    return std::ranges::any_of(storedKeyFamilies(),
                               [key](const Family& each) { return std::ranges::count(each, key); });
}

const std::vector<Preference>& absurdValues() {
    using Floats = std::numeric_limits<float>;
    // The integers include both ends of the range, where one step further overflows. NaN compares
    // unequal even to itself, and the two extreme floats do not fit in an int. The long negative
    // numeral is text too large for 64 bits.
    static const std::vector<Preference> values{INT_MIN,
                                                -7,
                                                0,
                                                1,
                                                99,
                                                1000000000,
                                                INT_MAX,
                                                Floats::quiet_NaN(),
                                                Floats::lowest(),
                                                Floats::max(),
                                                "",
                                                "\xff\xfe%s%n \n" + std::string(3000, 'W'),
                                                "-99999999999999999999",
                                                "0001-01-01T00:00:00",
                                                "9999-12-31T23:59:59",
                                                "true"};
    return values;
}

}  // namespace vellorin::soak
