#include <sstream>
#include <tuple>
#include <vector>

#include "progression/challenges/challenge_game.h"
#include "support/machine_journey.h"

namespace vellorin {
namespace {

constexpr int savings = 100000, fee = 25000, prize = 50000;
constexpr int outOfReach = 10000000;

class Challenge : public MachineJourney {
protected:
    void openMenu(PreferenceMap stored) {
        stored.insert({{"CurrentSession", 5}, {"Wanda", 1}, {"MainCharacter", "Wanda"}, {"money", savings}});
        launch({.prefs = stored});
        tapWhenReady("OpenChallenges");
    }
    void begin() {
        tapWhenReady("StarChallenge");
        waitFor("B_Spin");
    }
    void playFor(int goal, PreferenceMap stored = {}) {
        openMenu(std::move(stored));
        tapWhenReady("AceptTheChallenge");
        profile().challenges->currentChallengeMoneyGoal = goal;
        begin();
    }
    void playFeatures() {
        const auto over = [] { return !GameData::data->ThereAreBonusOrFreeGames(); };
        waitUntil(
            [&] {
                wait(0.3s);
                if (GameData::data->countingUp()) game().tap("B_Spin");
                for (const char* step :
                     {"StartFreeGames", "FinishAll", "StartBonusGame", "b_CargarElPremioEnElBonus", "FinishBonus"}) {
                    game().tap(step);
                }
                return over();
            },
            20s);
    }
    static ChallengeGame& panel() {
        ChallengeGame* game = engine().scene().getInChildren<ChallengeGame>();
        if (!game) throw std::logic_error("no challenge is under way");
        return *game;
    }
    static int onMoneyBar() { return std::stoi(panel().barMoney->moneyWon->text); }
    static std::string clock() { return panel().barTime->minits->text + ":" + panel().barTime->seg->text; }
    static int secondsLeft() {
        return std::stoi(panel().barTime->minits->text) * 60 + std::stoi(panel().barTime->seg->text);
    }
    // In ticks of 1/60 s: the clock shows the seconds begun and the ticks left of the one under way, which are 0 as a
    // second begins.
    static int ticksLeft() {
        const std::string& text = panel().barTime->miliseg->text;
        if (text == "00") return 0;
        const int ticks = std::stoi(text);
        return (secondsLeft() - 1) * 60 + (ticks == 0 ? 60 : ticks);
    }
    int challengesEnded() { return storedInt("GoalThreeChallenges"); }
    // The first rival's first level, in Fruits, with its own goal; the clock runs out at once.
    void acceptAndBegin(PreferenceMap stored = {}) {
        openMenu(std::move(stored));
        tapWhenReady("AceptTheChallenge");
        begin();
    }
    void runOutTheClock() {
        wait(80.5s);
        ASSERT_TRUE(hasText("LAST SPIN!")) << screen();
    }
    void loseAtTheLastSpin();
    // A restart brings the challenge back; losing it leads to the lobby.
    void loseTheChallengeAfterARestart() {
        backInTheChallenge("B_Spin");
        loseAtTheLastSpin();
        tap("B_ExitChallenge");
        tapWhenReady("CloseChallenges");
    }
    // After a restart, in the machine of the challenge and its panel.
    void backInTheChallenge(std::string_view control) {
        waitUntil([] { return engine().scene().getInChildren<ChallengeGame>() != nullptr; });
        waitFor(control);
    }
};

bool winsNothing(const Grid& grid) {
    return plain(grid) && linePay(grid) == 0;
}

void Challenge::loseAtTheLastSpin() {
    runOutTheClock();
    cue(winsNothing);
    spin();
    waitUntil([&] { return hasControl("B_ButtonRematch") && hasText("This time I win"); });
}

std::vector<int> numbersIn(const std::string& note) {
    std::istringstream read(note);
    std::vector<int> numbers;
    for (int number = 0; read >> number;) numbers.push_back(number);
    return numbers;
}

TEST_F(Challenge, EnteringTakesFiftyThousandInHandAndCostsHalf) {
    openMenu({{"money", 49999}, {"charactersChallenges", 2}, {"currentlevel", 4}});
    tapWhenReady("AceptTheChallenge");
    tapWhenReady("CloseNeedMoreMoney");
    for (const char* text : {"Dante Hugh", "You must have", "It costs", "25000", "Prize"})
        EXPECT_TRUE(hasText(text)) << text;
    EXPECT_EQ(money(), 49999);

    prefs().setInt("money", 50000);
    tap("AceptTheChallenge");
    begin();
    EXPECT_EQ(game().scene(), 4);
    EXPECT_EQ(money(), 25000);
    EXPECT_EQ(panel().barMoney->moneyGoal->text, "50000");
    for (const char* control : {"B_backScene", "OpenPaytable", "OpenLines"}) EXPECT_FALSE(hasControl(control));

    // Paris is still locked for this player, so only its two lowest bets are open.
    for (const char* control : {"ChangeBit(2)", "ChangeBit(3)", "ChangeBit(100)", "B_Spin"}) tap(control);
    EXPECT_EQ(money(), 24900);
}

TEST_F(Challenge, AWinIsCreditedOnceAndItsPrizeBringsTheNextRival) {
    playFor(1, {{"charactersChallenges", 3}, {"currentlevel", 9}, {"spinPoints", 25}});
    const int expected = savings - fee - stake + linePay(cue(wins));
    spin();
    waitFor("ButtonCollectWin");
    wait(5s);
    EXPECT_EQ(money(), expected);
    EXPECT_EQ(challengesEnded(), 1);

    tap("ButtonCollectWin");
    tapWhenReady("CloseChallenges");
    tapWhenReady("OpenChallenges");
    EXPECT_EQ(money(), expected + prize);
    EXPECT_EQ(std::pair(storedInt("charactersChallenges"), storedInt("currentlevel")), std::pair(4, 1));
    EXPECT_EQ(storedInt("spinPoints"), 25) << "the spin chest that was earned before";
}

TEST_F(Challenge, AKillKeepsAWinAndLeavesNoSpinPoints) {
    playFor(1);
    const int won = linePay(cue(wins));
    spin();
    restart();
    tapWhenReady("OpenChallenges");
    EXPECT_EQ(money(), savings - fee - stake + won + prize);
    EXPECT_EQ(storedInt("currentlevel"), 2);
    EXPECT_EQ(storedInt("spinPoints"), 0);
}

// Free games that a closed game left in the rival's machine wait through a challenge that wins and plays its own, and
// are offered at the next visit outside it.
TEST_F(Challenge, FeaturesOwedBeforeAChallengeOutlastTheOnesItPlays) {
    PreferenceMap owed;
    for (const MachineRow& row : machines) owed.insert({keys::freeGamesOwed(row.slot), 4});
    playFor(outOfReach, owed);
    const Slots slot = profile().currentSlot;
    cue([](const Grid& grid) { return has(symbol::Free, grid) && !has(symbol::Bonus, grid); });
    spin();
    GameData::data->SalioBonus(scattersForFeature);
    playFeatures();
    EXPECT_EQ(storedInt(keys::freeGamesOwed(slot)), 4);
    EXPECT_EQ(storedInt(keys::bonusOwed(slot)), 0);

    restart();
    loseTheChallengeAfterARestart();
    walkInto(slot);
    tapWhenReady("StartFreeGames");
    EXPECT_TRUE(hasText("FREE GAMES 4")) << screen();
}

// A game closed at the start of free games that a challenge won, in a machine that was owed free games before, owes
// both series: each is offered at the next visit outside the challenge, at the bet that won it, one after the other,
// and neither twice.
TEST_F(Challenge, AKillInAChallengesFreeGamesOwesThemBesideTheOlderOnes) {
    PreferenceMap owed{{"ChallengeCurrentSession", 3}};
    for (const MachineRow& row : machines)
        owed.insert({{keys::freeGamesOwed(row.slot), 5}, {keys::featuresBet(row.slot), 1}});
    const std::string shown = killedAfter([&](std::string& note) {
        playFor(outOfReach, owed);
        tap("ChangeBit(2)");
        const Grid grid = cue([](const Grid& g) { return has(symbol::Free, g) && !has(symbol::Bonus, g); });
        spin();
        waitFor("StartFreeGames", 60s);
        note = std::to_string(static_cast<int>(profile().currentSlot)) + " " +
               std::to_string(CheckTotal(symbol::Free, grid)) + " " + std::to_string(money());
    });
    std::istringstream read(shown);
    int slotNumber = 0, won = 0, due = 0;
    read >> slotNumber >> won >> due;
    const auto slot = static_cast<Slots>(slotNumber);
    EXPECT_EQ(storedInt(keys::freeGamesOwed(slot)), 5);

    // The challenge comes back, and its own features wait for the next visit outside it.
    loseTheChallengeAfterARestart();
    due = money();
    walkInto(slot);
    for (const auto& [spins, bet] : {std::pair(5, 1), std::pair(won, 2)}) {
        tapWhenReady("StartFreeGames");
        EXPECT_TRUE(hasText("FREE GAMES " + std::to_string(spins))) << screen();
        spinsEnded = tally = 0;
        keepTally();
        waitUntil([&] { return game().tap("B_Spin"), hasControl("FinishAll"); }, 120s);
        EXPECT_EQ(spinsEnded, spins);
        tap("FinishAll");
        wait(3s);
        machine().spinFinished.leave(machine());
        due += bet * tally;
        EXPECT_EQ(money(), due) << "after the series of " << spins;
    }
    EXPECT_FALSE(hasControl("StartFreeGames"));
    restart();
    walkInto(slot);
    wait(3s);
    EXPECT_FALSE(hasControl("StartFreeGames")) << screen();
    EXPECT_EQ(money(), due);
}

TEST_F(Challenge, APowerUpCanReachTheGoal) {
    playFor(1);
    const auto withWild = [](Grid grid) { return grid[1][2] = symbol::Wild, grid; };
    const Grid grid = cue([&](const Grid& each) { return winsNothing(each) && linePay(withWild(each)) > 0; });
    spin();
    tapWhenReady("SpendThis(2)");
    tapWhenReady("TocasteEstaCarta(7)");
    waitFor("ButtonCollectWin");
    EXPECT_EQ(onMoneyBar(), linePay(withWild(grid)));
    EXPECT_EQ(money(), savings - fee - stake + onMoneyBar());
}

// No lesson runs in a challenge, yet its fifth and tenth spins in the first two sessions are kept for the lesson that
// would: a losing one leaves the power-ups unusable, as any other losing spin does not.
TEST_F(Challenge, InTheFirstTwoSessionsTheSpinsOfTheLessonLeaveThePowerUpsUnusable) {
    playFor(outOfReach, {{"CurrentSession", 1}});
    for (const std::size_t count : {4, 5, 10}) {
        for (int session = 4; session < 20; ++session) {
            keys::challengeSession.set(session);
            SpecificResult::instance->ResetResults();
            if (winsNothing(*SpecificResult::instance->sessionList()[count])) break;
        }
        profile().SetSpinPoints(static_cast<int>(count) - 1);
        spin();
        wait(1.2s);
        // A usable wild waits for its cell; an unusable one only says no.
        tap("SpendThis(2)");
        EXPECT_EQ(hasControl("TocasteEstaCarta(7)"), count == 4) << "spin " << count;
    }
}

TEST_F(Challenge, AfterTheClockTheFirstLosingSpinLosesAndARematchStartsAfresh) {
    playFor(outOfReach);
    wait(20.5s);
    EXPECT_EQ(clock(), "1: 0");
    wait(59s);
    EXPECT_FALSE(hasText("LAST SPIN!"));
    wait(1s);
    EXPECT_TRUE(hasText("LAST SPIN!"));
    EXPECT_FALSE(hasControl("B_GiveUp"));

    const int won = linePay(cue(wins));
    spin();
    waitForCredit();
    EXPECT_EQ(onMoneyBar(), won);
    cue(winsNothing);
    spin();
    wait(2s);
    EXPECT_TRUE(hasText("This time I win")) << screen();

    tap("B_ButtonRematch");
    back();
    begin();
    const int left = savings - 2 * (fee + stake) + won;
    EXPECT_EQ(money(), left);
    EXPECT_EQ(onMoneyBar(), 0);
    EXPECT_EQ(clock(), "1:20");

    prefs().setInt("money", 49);
    tapWhenReady("B_GiveUp");
    tapWhenReady("B_ExitChallenge");
    waitFor("AceptTheChallenge");
    EXPECT_EQ(money(), 49);
    EXPECT_EQ(storedInt("currentlevel", 1), 1);
    EXPECT_EQ(challengesEnded(), 2);
}

TEST_F(Challenge, APlayerWithoutAStakeIsLetOut) {
    playFor(outOfReach);
    EXPECT_FALSE(hasControl("B_GiveUp"));
    prefs().setInt("money", 49);
    waitFor("B_GiveUp", 1s);
    tapWhenReady("B_ButtonRematch", 82s);
    tapWhenReady("CloseNeedMoreMoney");
    tap("B_ExitChallenge");
    waitFor("AceptTheChallenge");
    EXPECT_EQ(money(), 49);
}

struct Features {
    bool freeGames, bonus;
    int goal;
};
class ChallengeFeatures : public Challenge, public testing::WithParamInterface<Features> {};

TEST_P(ChallengeFeatures, StopTheClockAndEachCoinCountsOnce) {
    const Features wanted = GetParam();
    playFor(wanted.goal);
    const std::string_view scatter = wanted.freeGames ? symbol::Free : symbol::Bonus;
    cue([&](const Grid& grid) { return linePay(grid) > 0 && has(scatter, grid); });
    spin();
    if (wanted.bonus) GameData::data->SalioBonus(scattersForFeature);
    const std::string stopped = clock();
    playFeatures();
    EXPECT_EQ(clock(), stopped);

    wait(4s);
    EXPECT_EQ(money(), savings - fee - stake + onMoneyBar());
    const bool won = wanted.goal != outOfReach;
    EXPECT_EQ(hasControl("ButtonCollectWin"), won);
    EXPECT_EQ(clock() == stopped, won);
    EXPECT_EQ(challengesEnded(), won ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Challenge, ChallengeFeatures,
                         testing::Values(Features{true, false, 1}, Features{false, true, 1}, Features{true, true, 1},
                                         Features{false, true, outOfReach}, Features{true, true, outOfReach}));

// ---- A game closed in a challenge that has taken its fee brings the player back into it, in its machine, where it was

enum class Before { afterTheAccept, inTheIntroduction, afterARematchsFee };

class ChallengeKilledBeforeItBegins : public Challenge, public testing::WithParamInterface<Before> {};

// Once for each fee: a challenge whose introduction was on show, or was coming, shows it again and then plays.
TEST_P(ChallengeKilledBeforeItBegins, ComesBackToItsIntroductionWithItsFeePaidOnce) {
    const Before when = GetParam();
    const int paid = std::stoi(killedAfter([&](std::string& note) {
        openMenu({});
        tapWhenReady("AceptTheChallenge");
        if (when == Before::inTheIntroduction) waitFor("StarChallenge");
        if (when == Before::afterARematchsFee) {
            begin();
            loseAtTheLastSpin();
            tap("B_ButtonRematch");
            wait(2.1s);
        }
        note = std::to_string(money());
    }));
    EXPECT_EQ(paid, when == Before::afterARematchsFee ? savings - 2 * fee - stake : savings - fee);
    backInTheChallenge("StarChallenge");
    tapWhenReady("StarChallenge");
    waitFor("B_Spin");
    EXPECT_EQ(game().scene(), 1);
    EXPECT_EQ(money(), paid);
    EXPECT_EQ(clock(), "1:20");
    EXPECT_EQ(challengesEnded(), when == Before::afterARematchsFee ? 1 : 0);
    const int won = linePay(cue(wins));
    spin();
    waitForCredit();
    EXPECT_EQ(onMoneyBar(), won);
    EXPECT_EQ(money(), paid - stake + won);
}

INSTANTIATE_TEST_SUITE_P(Challenge, ChallengeKilledBeforeItBegins,
                         testing::Values(Before::afterTheAccept, Before::inTheIntroduction, Before::afterARematchsFee));

TEST_F(Challenge, AChallengeKilledWithItsClockRunningComesBackWithItsBarsAsTheyStood) {
    const std::vector<int> shown = numbersIn(killedAfter([&](std::string& note) {
        acceptAndBegin();
        for (int spins = 0; spins < 3; ++spins) {
            cue(wins);
            spin();
            waitForCredit();
        }
        wait(1.3s);
        note = std::to_string(onMoneyBar()) + " " + std::to_string(secondsLeft()) + " " + std::to_string(money());
    }));
    const auto [counted, left, held] = std::tuple(shown.at(0), shown.at(1), shown.at(2));
    ASSERT_GT(counted, 0);
    backInTheChallenge("B_Spin");
    EXPECT_FALSE(hasControl("StarChallenge"));
    EXPECT_EQ(game().scene(), 1);
    EXPECT_EQ(onMoneyBar(), counted);
    EXPECT_EQ(money(), held);
    // Closing the game gives no time back, and takes at most what had been stored ahead.
    EXPECT_LE(secondsLeft(), left);
    EXPECT_GE(secondsLeft(), left - 1);
    const int before = secondsLeft();
    wait(2s);
    EXPECT_LT(secondsLeft(), before) << "the clock runs on";

    const int won = linePay(cue(wins));
    spin();
    waitForCredit();
    EXPECT_EQ(onMoneyBar(), counted + won);
    EXPECT_EQ(money(), held - stake + won);
}

TEST_F(Challenge, AChallengeKilledInItsLastSpinComesBackToIt) {
    killedAfter([&](std::string&) {
        acceptAndBegin();
        runOutTheClock();
    });
    backInTheChallenge("B_Spin");
    EXPECT_TRUE(hasText("LAST SPIN!")) << screen();
    EXPECT_EQ(clock(), "0:00");
    const int won = linePay(cue(wins));
    spin();
    waitForCredit();
    wait(2s);
    EXPECT_FALSE(hasControl("B_ButtonRematch")) << "a winning spin plays on";
    EXPECT_EQ(onMoneyBar(), won);
    cue(winsNothing);
    spin();
    waitFor("B_ButtonRematch");
    wait(1s);
    EXPECT_TRUE(hasText("This time I win")) << screen();
    EXPECT_EQ(challengesEnded(), 1);
    EXPECT_EQ(money(), savings - fee - 2 * stake + won);
}

TEST_F(Challenge, AChallengeKilledOnItsLossComesBackToItCountedOnce) {
    const std::vector<int> shown = numbersIn(killedAfter([&](std::string& note) {
        acceptAndBegin();
        loseAtTheLastSpin();
        note = std::to_string(money()) + " " + std::to_string(storedInt("ChallengeCurrentSession"));
    }));
    const auto [held, session] = std::pair(shown.at(0), shown.at(1));
    backInTheChallenge("B_ButtonRematch");
    EXPECT_TRUE(hasText("This time I win")) << screen();
    EXPECT_EQ(challengesEnded(), 1);
    EXPECT_EQ(storedInt("ChallengeCurrentSession"), session) << "the end is counted once";
    EXPECT_EQ(money(), held);
    tap("B_ExitChallenge");
    waitFor("AceptTheChallenge");
    EXPECT_EQ(money(), held);
    EXPECT_EQ(storedInt("currentlevel", 1), 1);
    restart();
    wait(2s);
    EXPECT_EQ(game().scene(), 0) << "the challenge is over";
}

TEST_F(Challenge, AChallengeKilledOnItsWinComesBackToItAndPaysOnce) {
    const int held = std::stoi(killedAfter([&](std::string& note) {
        acceptAndBegin({{"currentLevelFruitSlot", 5}});
        tap("ChangeBit(100)");
        cue([](const Grid& grid) { return plain(grid) && linePay(grid) * 100 >= 10000; });
        spin();
        waitFor("ButtonCollectWin", 60s);
        note = std::to_string(money());
    }));
    backInTheChallenge("ButtonCollectWin");
    EXPECT_EQ(challengesEnded(), 1);
    EXPECT_EQ(money(), held);
    tap("ButtonCollectWin");
    tapWhenReady("CloseChallenges");
    tapWhenReady("OpenChallenges");
    EXPECT_EQ(money(), held + prize);
    EXPECT_EQ(storedInt("currentlevel"), 2);
    restart();
    tapWhenReady("OpenChallenges");
    EXPECT_EQ(money(), held + prize);
    EXPECT_EQ(challengesEnded(), 1);
}

// Killed while its reels turn, a challenge's spin comes back stopped on the grid it was to show when the challenge is
// taken up, and counts on the money bar and in the balance once.
TEST_F(Challenge, AChallengesSpinKilledWhileItsReelsTurnCountsOnce) {
    const std::vector<int> shown = numbersIn(killedAfter([&](std::string& note) {
        acceptAndBegin();
        const int won = linePay(cue(wins));
        tapWhenReady("B_Spin");
        wait(1.5s);
        ASSERT_TRUE(machine().reelsTurning());
        note = std::to_string(won) + " " + std::to_string(money()) + " " + std::to_string(onMoneyBar());
    }));
    const auto [won, held, counted] = std::tuple(shown.at(0), shown.at(1), shown.at(2));
    EXPECT_EQ(held, savings - fee - stake);
    EXPECT_EQ(counted, 0);
    backInTheChallenge("B_Spin");
    waitForCredit();
    EXPECT_EQ(onMoneyBar(), won);
    EXPECT_EQ(money(), held + won);
    restart();
    backInTheChallenge("B_Spin");
    wait(2s);
    EXPECT_EQ(onMoneyBar(), won) << "and once only";
    EXPECT_EQ(money(), held + won);
}

// ---- A challenge's spin killed while its reels turn is judged on the clock as it would have stood when they stopped

// A veteran taken up in a challenge in Fruits (`counted` on the bar, `ticksGone` of its 80 s gone) plays by touch from
// the first frame: a spin that wins 650, a touch that ends its count-up, and a spin killed `frame` frames after the
// launch. At 4500 gone and frame 245 that is 8 frames into the spin, with 0:02.14 on the clock. `hurry`: the player
// touches the reels as soon as each spin has started.
constexpr int lastStake = 237;  // the frame of the last touch of Spin

class ChallengeSpinKilled : public Challenge {
protected:
    void playTwoSpins(int counted, int ticksGone, int frame, std::string& note, bool hurry = false) {
        launch({.prefs = {{"money", 1000000},
                          {"CurrentSession", 8},
                          {"Wanda", 1},
                          {"MainCharacter", "Wanda"},
                          {"challengeInPlay",
                           "1 1 1 10000 " + std::to_string(counted) + " " + std::to_string(ticksGone) + " 1 0"}},
                .seed = 92006});
        game().step(20);
        std::optional<int> ended;
        machine().spinFinished.subscribe(machine(), [&] {
            if (!ended) ended = ticksLeft();
        });
        tap("B_Spin");
        // What the clock gives the first spin, played through, from its stake to its end.
        const int firstAtStake = ticksLeft();
        if (hurry) tap("AcelerateLaRosca");
        game().step(hurry ? 198 : 200);
        ASSERT_TRUE(ended.has_value());
        machine().spinFinished.leave(machine());
        tap("B_Spin");
        game().step(10);
        tap("B_Spin");
        ASSERT_TRUE(machine().reelsTurning());
        const int atStake = ticksLeft();
        if (hurry) tap("AcelerateLaRosca");
        game().step(frame - lastStake - (hurry ? 2 : 0));
        ASSERT_TRUE(machine().reelsTurning());
        note = std::to_string(atStake) + " " + std::to_string(firstAtStake - *ended) + " " +
               std::to_string(onMoneyBar()) + " " + std::to_string(money());
    }
};

struct LastSeconds {
    const char* name;
    int counted;  // on the bar at the take-up
    int frame;    // of the kill
};

class ChallengeSpinKilledInItsLastSeconds : public ChallengeSpinKilled,
                                            public testing::WithParamInterface<LastSeconds> {};

// Played through, the second spin still turns at 0:00: it becomes the last spin, wins nothing and the challenge is
// lost, with 1,000,550 coins and the first level. Killed, it comes back as that last spin, however soon the player
// touches Spin, and ends the challenge the same way: no spin more, no prize.
TEST_P(ChallengeSpinKilledInItsLastSeconds, ComesBackAsTheLastSpinAndLosesAsItWouldHavePlayedThrough) {
    const LastSeconds row = GetParam();
    const std::vector<int> shown =
        numbersIn(killedAfter([&](std::string& note) { playTwoSpins(row.counted, 4500, row.frame, note); }));
    const int counted = shown.at(2);
    EXPECT_EQ(counted, row.counted + 650);
    EXPECT_EQ(shown.at(3), 1000550);
    launch({.seed = 92406});
    waitUntil([] { return engine().scene().getInChildren<ChallengeGame>() != nullptr; });
    int spinsMore = 0;
    machine().spinStarted.subscribe(machine(), [&] { ++spinsMore; });
    waitUntil(
        [&] {
            game().tap("B_Spin");
            return hasControl("B_ButtonRematch") || hasControl("ButtonCollectWin");
        },
        60s);
    wait(1s);
    EXPECT_EQ(spinsMore, 0) << "the challenge gave a spin more";
    EXPECT_TRUE(hasText("LAST SPIN!")) << screen();
    EXPECT_TRUE(hasText("Challenge lost")) << screen();
    EXPECT_EQ(clock(), "0:00");
    EXPECT_EQ(onMoneyBar(), counted);
    EXPECT_EQ(money(), 1000550);
    EXPECT_EQ(challengesEnded(), 1);
    tap("B_ExitChallenge");
    tapWhenReady("CloseChallenges");
    EXPECT_EQ(money(), 1000550);
    EXPECT_EQ(storedInt("currentlevel", 1), 1);
}

INSTANTIATE_TEST_SUITE_P(, ChallengeSpinKilledInItsLastSeconds,
                         testing::Values(LastSeconds{"NearItsGoal", 9100, 245},
                                         LastSeconds{"WithAnEmptyBarAsSoonAsItStarts", 0, lastStake},
                                         LastSeconds{"WithAnEmptyBar", 0, 246},
                                         LastSeconds{"WithAnEmptyBarLater", 0, 256}),
                         [](const auto& row) { return std::string(row.param.name); });

class ChallengeSpinKilledWithTimeLeft : public ChallengeSpinKilled, public testing::WithParamInterface<bool> {};

// With 30 s left, the second spin killed 8 frames in comes back and ends on the clock on which it would have ended
// played through: its stake's, less what the first spin, touched alike, took. Then the clock runs on from there.
TEST_P(ChallengeSpinKilledWithTimeLeft, EndsOnTheClockOnWhichItWouldHaveEnded) {
    const bool hurried = GetParam();
    const std::vector<int> shown =
        numbersIn(killedAfter([&](std::string& note) { playTwoSpins(0, 3000, 245, note, hurried); }));
    const auto [atStake, took] = std::pair(shown.at(0), shown.at(1));
    launch({.seed = 92406});
    waitUntil([] { return engine().scene().getInChildren<ChallengeGame>() != nullptr; });
    std::optional<int> atEnd;
    machine().spinFinished.subscribe(machine(), [&] {
        if (!atEnd) atEnd = ticksLeft();
    });
    waitUntil([&] { return atEnd.has_value(); });
    EXPECT_NEAR(*atEnd, atStake - took, 2) << "at its stake " << atStake << ", a spin takes " << took;
    wait(1s);
    EXPECT_NEAR(ticksLeft(), *atEnd - 60, 2) << "the clock runs on";
}

INSTANTIATE_TEST_SUITE_P(, ChallengeSpinKilledWithTimeLeft, testing::Bool(),
                         [](const auto& row) { return row.param ? "ItsReelsHurried" : "ItsReelsLeftAlone"; });

// In the first frame of its machine, before the machine has hidden its back button, the back key still finds it.
TEST_F(Challenge, TheBackKeyInTheFirstFrameOfItsMachineLeavesNoChallengePaidFor) {
    openMenu({});
    tapWhenReady("AceptTheChallenge");
    waitUntil([&] { return game().scene() == 1; });
    ASSERT_TRUE(hasControl("B_backScene"));
    back();
    wait(2s);
    EXPECT_EQ(game().scene(), 1);
    tapWhenReady("StarChallenge");
    EXPECT_EQ(money(), savings - fee);
}

}  // namespace
}  // namespace vellorin
