#include <iterator>
#include <limits>
#include <set>
#include <sstream>

#include "slot/bonus/bonus.h"

#include "platform/desktop/sqlite_store.h"
#include "profile/scene_controller.h"
#include "profile/user_data.h"
#include "progression/chests/manager_chest.h"
#include "results/specific_result.h"
#include "scenes/machine/themes.h"
#include "slot/bonus/doble_bonus_chest.h"
#include "slot/game_data.h"
#include "support/journey.h"

namespace vellorin {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::Ge;
using testing::Le;

constexpr std::string_view pickControl = "b_CargarElPremioEnElBonus";
constexpr int stake = 50;

int countOf(const Grid& grid, std::string_view wanted) {
    int count = 0;
    for (const auto& row : grid) count += static_cast<int>(std::ranges::count(row, wanted));
    return count;
}

class BonusGame : public Journey {
protected:
    struct Purse {
        int coins = 0, diamonds = 0, stars = 0;
        bool operator==(const Purse&) const = default;
        friend void PrintTo(const Purse& purse, std::ostream* out) {
            *out << purse.coins << " coins, " << purse.diamonds << " diamonds, " << purse.stars << " stars";
        }
    };

    void enter(Slots machine, PreferenceMap stored = {}, std::uint64_t seed = 1) {
        stored.insert({{"CurrentSession", 12}, {"Wanda", 1}, {"MainCharacter", "Wanda"}});
        launch({.prefs = stored, .seed = seed});
        goTo(machine);
    }
    void goTo(Slots machine) {
        wait(0.5s);
        profile().currentSlot = machine;
        SceneController::instance->ChangeScene(sceneOf(machine));
        wait(15s);  // for the device's notification to come and go
    }

    // Winds the session's script to a spin with three "Bonus" symbols, plays it, and starts the game.
    void startGame() {
        const GridList& script = SpecificResult::instance->sessionList();
        const auto spin = std::ranges::find_if(script, [](const Grid* grid) {
            return countOf(*grid, symbol::Bonus) == 3 && countOf(*grid, symbol::Free) < 3;
        });
        ASSERT_NE(spin, script.end());
        profile().SetSpinPoints(static_cast<int>(spin - script.begin()) - 1);
        due = purse();
        tapWhenReady("B_Spin");
        waitFor("StartBonusGame", 60s);
        spinWon = GameData::data->totalAward;
        due.coins += spinWon - stake;
        tap("StartBonusGame");
        startedAt = gameTime();
        wins = pickedCoins = 0;
        watchPicks();
    }
    void watchPicks() {
        for (const auto& pick : bonus().diamantesGO) {
            pick->won.leave(bonus());
            pick->won.subscribe(bonus(), [this, pick] { addShownPrize(*pick); });
        }
    }

    // A quick person: a third of a second to aim, six taps a second, and a vase held down rather than tapped.
    void playWell(int until = std::numeric_limits<int>::max()) {
        while (bonus().m_CantidadDeToques > 0 && wins < until) {
            const Diamante* pick = nextTarget();
            if (!pick) {
                game().step();
                continue;
            }
            if (bonus().thisGame == PocketsGames::Paris) {
                waitUntil([&] { return !pick->colliderStar->encastre; });
                waitUntil([&] { return pick->colliderStar->encastre; });
                wait(0.2s);
            } else {
                wait(0.33s);
            }
            if (bonus().thisGame == PocketsGames::Egypt) hold(*pick);
            while (const auto point = aimAt(*pick)) {
                game().touch(*point);
                if (pick->touchesLeft() > 0) wait(0.13s);
            }
        }
    }

    // Quicker than playWell, a pick every 20 frames, until a timed game's clock has this much left.
    void playWellUntil(Seconds left) {
        const auto pause = [&](Seconds time) {
            for (auto frames = std::lround(time.count() * SimulatedDevice::framesPerSecond);
                 frames > 0 && bonus().timeLeft() > left; --frames) {
                game().step();
            }
        };
        while (bonus().timeLeft() > left) {
            const Diamante* pick = nextTarget();
            if (!pick) {
                game().step();
                continue;
            }
            pause(0.33s);
            while (bonus().timeLeft() > left) {
                const auto point = aimAt(*pick);
                if (!point) break;
                game().touch(*point);
                if (pick->touchesLeft() > 0) pause(0.03s);
            }
        }
    }

    // Stops the next windmill as its star comes into line, or just after it has left it.
    void stopWindmill(bool inLine, Seconds settle = 1.5s) {
        const Diamante* windmill = nextTarget();
        ASSERT_NE(windmill, nullptr) << screen();
        waitUntil([&] { return !windmill->colliderStar->encastre; });
        waitUntil([&] { return windmill->colliderStar->encastre; });
        if (inLine) {
            wait(0.2s);
        } else {
            waitUntil([&] { return !windmill->colliderStar->encastre; });
        }
        ASSERT_EQ(windmill->colliderStar->encastre, inLine);
        game().touch(*aimAt(*windmill));
        wait(settle);
    }

    void hold(const Diamante& pick) {
        const Vec2 point = aimAt(pick).value();
        engine().input().queue({InputEvent::Kind::press, point});
        waitUntil([&] { return !aimAt(pick); });
        engine().input().queue({InputEvent::Kind::release, point});
    }

    void collect() {
        tapWhenReady("FinishBonus");
        EXPECT_FALSE(hasControl("FinishBonus"));
        wait(1.5s);
        EXPECT_EQ(purse(), due);
        EXPECT_TRUE(hasControl("B_Spin")) << screen();
    }

    bool endsPerfectly() {
        waitUntil([&] { return hasText("PERFECT BONUS") || hasControl("FinishBonus"); });
        return hasText("PERFECT BONUS");
    }

    static Bonus& bonus() { return *GameData::data->bonus; }
    static Purse purse() { return {profile().Money(), profile().Diamond(), profile().Stars()}; }
    double secondsPlayed() const { return gameTime() - startedAt; }
    static int perfectGames() {
        return profile().slotGoals->progress(machineGoal::perfectBonus, profile().CurrentPageSlotGoals());
    }
    // The win on show in the machine's status line; 0 for none.
    int shownWin() {
        for (const std::string& text : game().texts()) {
            if (text.starts_with("YOU WON ")) return std::stoi(text.substr(8));
        }
        return 0;
    }
    static bool resultUp() {
        const BonusManager* popUps = bonus().container->getInChildren<BonusManager>();
        return popUps && popUps->popUpFinish->activeSelf();
    }

    Purse due;                         // what the player has been shown to own once the game is collected
    int spinWon = 0, pickedCoins = 0;  // by the spin that won the game, and by its picks
    int wins = 0;
    double startedAt = 0;

private:
    static std::optional<Vec2> aimAt(const Diamante& pick) {
        if (bonus().m_CantidadDeToques <= 0) return std::nullopt;
        return engine().input().reach(*pick.object().getInChildren<Button>());
    }

    static const Diamante* nextTarget() {
        const auto& picks = bonus().diamantesGO;
        const auto found = std::ranges::find_if(picks, [](const auto& pick) { return aimAt(*pick).has_value(); });
        return found == picks.end() ? nullptr : found->get();
    }

    void addShownPrize(const Diamante& pick) {
        ++wins;
        EXPECT_NE(pick.coinImage->activeInHierarchy(), pick.diamantImage->activeInHierarchy());
        if (pick.coinImage->activeInHierarchy()) {
            due.coins += std::stoi(pick.textMoney->text);
            pickedCoins += std::stoi(pick.textMoney->text);
        }
        if (pick.diamantImage->activeInHierarchy()) due.diamonds += std::stoi(pick.textDiamonds->text);
    }
};

struct Playfield {
    Slots machine;
    std::string_view explanation, lastLine;
    int fewestWins;
    double seconds;  // that a game of three picks lasts; 0 without a time limit

    friend void PrintTo(const Playfield& field, std::ostream* out) { *out << nameOf(field.machine); }
};

constexpr auto playfields = std::to_array<Playfield>({
    {Slots::FruitSlot, "Break 3 diamonds", "Bonus complete", 3, 0},
    {Slots::EgiptianSlot, "Break vases", "Time out", 4, 9},
    {Slots::ThePirateSlot, "Break all barrels", "The ship has sailed", 8, 11},
    {Slots::ParisFranceSlot, "Brake 3 windmills", "Bonus complete", 3, 0},
    {Slots::TheOcean, "Deflate all blowfishes", "Time out", 7, 9},
    {Slots::SugarBariloche, "Catch all chocolate bears", "Time out", 9, 9},
});
static_assert(onePerMachine(playfields, &Playfield::machine), "each machine's bonus game is tried, in their order");

class EveryBonusGame : public BonusGame, public testing::WithParamInterface<Playfield> {
protected:
    void winPerfectly() {
        startGame();
        wait(0.6s);
        EXPECT_TRUE(hasText(GetParam().explanation)) << screen();
        EXPECT_FALSE(hasControl("B_Spin") || hasControl("B_backScene"));
        playWell();
        if (GetParam().seconds > 0) {
            EXPECT_NEAR(secondsPlayed(), GetParam().seconds, 0.1);
        }
        waitUntil([&] { return hasText(GetParam().lastLine); }, 1s);
        EXPECT_TRUE(endsPerfectly());
        EXPECT_GE(wins, GetParam().fewestWins);
        collect();
        EXPECT_EQ(profile().slotGoals->progress(machineGoal::perfectBonus, profile().CurrentPageSlotGoals()), 1);
    }
};

TEST_P(EveryBonusGame, AQuickPlayerWinsItPerfectly) {
    enter(GetParam().machine);
    winPerfectly();
    EXPECT_EQ(profile().GetDobleBonusPoints(), 1);
}

// The first game leaves wrecks, strays, half-broken picks and stopped windmills behind.
TEST_P(EveryBonusGame, TheSecondOfAVisitIsAsFreshAsTheFirst) {
    enter(GetParam().machine, {}, 2);
    startGame();
    const std::vector<std::string> freshTexts = game().texts();
    const std::vector<std::string> freshControls = game().controls();
    while (bonus().m_CantidadDeToques > 0) {
        game().tap(pickControl);
        wait(2.3s);
    }
    const bool perfect = endsPerfectly();
    EXPECT_EQ(perfect, themeOf(GetParam().machine).bonus == PocketsGames::Fruit);
    collect();

    startGame();
    EXPECT_EQ(game().controls(), freshControls);
    EXPECT_EQ(game().texts(), freshTexts);
    playWell();
    EXPECT_TRUE(endsPerfectly());
    collect();
    EXPECT_EQ(profile().GetDobleBonusPoints(), 2);
}

INSTANTIATE_TEST_SUITE_P(, EveryBonusGame, testing::ValuesIn(playfields), testing::PrintToStringParamName());

// Two diamonds broken within a quarter of a second: the line that counts the picks left must not outlast the end.
TEST_F(BonusGame, TheLastWordOfAHastyGameIsThatItIsComplete) {
    enter(Slots::FruitSlot);
    startGame();
    while (bonus().m_CantidadDeToques > 2) {
        tap(pickControl);
        wait(0.4s);
    }
    wait(1s);
    std::vector<Vec2> lastTwo;
    for (const auto& pick : bonus().diamantesGO) {
        const auto point = engine().input().reach(*pick->object().getInChildren<Button>());
        if (!point || lastTwo.size() == 2) continue;
        lastTwo.push_back(*point);
        while (pick->touchesLeft() > 1) game().touch(*point);
    }
    ASSERT_EQ(lastTwo.size(), 2u);
    game().touch(lastTwo[0]);
    game().step(4);
    game().touch(lastTwo[1]);
    wait(1s);
    EXPECT_TRUE(hasText("Bonus complete")) << screen();
    EXPECT_FALSE(hasText("Break 1 diamonds"));
}

TEST_F(BonusGame, ATapHitsAVaseOnceAndItCracksAtAHalfAndAtAThird) {
    enter(Slots::EgiptianSlot);
    startGame();
    const Diamante& vase = *bonus().diamantesGO.front();
    const int needed = vase.touchesLeft();
    for (int left = needed - 1; left > 0; --left) {
        tap(pickControl);
        ASSERT_EQ(vase.touchesLeft(), left);
        EXPECT_EQ(vase.mySpriteRender->picture, vase.status[left > needed / 2 ? 0 : left > needed / 3 ? 1 : 2]);
    }
    EXPECT_EQ(wins, 0);
    tap(pickControl);
    EXPECT_EQ(wins, 1);
}

// Where a pick takes several touches, one that leaves it standing must not look dropped: it makes its sound and the
// pick jumps at once, with the picture and the count that the rules give it.
TEST_F(BonusGame, ATouchThatBreaksNothingIsSeenAndHeardAtOnce) {
    for (const Slots machine : {Slots::FruitSlot, Slots::EgiptianSlot, Slots::TheOcean}) {
        SCOPED_TRACE(nameOf(machine));
        enter(machine);
        startGame();
        wait(1.5s);  // for a blowfish to swim in
        const auto& picks = bonus().diamantesGO;
        const auto standing = std::ranges::find_if(picks, [](const Ref<Diamante>& pick) {
            return pick->touchesLeft() > 1 && engine().input().reach(*pick->object().getInChildren<Button>());
        });
        ASSERT_NE(standing, picks.end());
        const Diamante& pick = **standing;
        const Object& body = *pick.mySpriteRender->object().parent();
        const int left = pick.touchesLeft();
        const Picture looked = pick.mySpriteRender->picture;
        game().takeEvents();

        game().touch(*engine().input().reach(*pick.object().getInChildren<Button>()));
        float highest = 0;
        for (int frame = 0; frame < 6; ++frame) {
            highest = std::max(highest, body.position.y);
            game().step();
        }
        EXPECT_GE(highest, 12.f);
        EXPECT_THAT(game().takeEvents().sounds, Contains(testing::StartsWith("impactSomeThing")));
        EXPECT_EQ(pick.touchesLeft(), left - 1);
        EXPECT_EQ(pick.mySpriteRender->picture, machine == Slots::TheOcean ? pick.status[1] : looked);
        wait(0.5s);
        EXPECT_EQ(body.position.y, 0.f);
        EXPECT_EQ(body.scale, Vec3::all(1));
    }
}

TEST_F(BonusGame, ABarrelThatMeetsTheRocksCannotBeWon) {
    enter(Slots::ThePirateSlot);
    startGame();
    const Diamante& barrel = *bonus().diamantesGO.front();
    waitUntil([&] { return barrel.extraEffect->activeInHierarchy(); }, 8s);
    game().touch(barrel.object().worldPosition().xy());
    EXPECT_FALSE(barrel.diamanteSeleccionado->activeSelf());
}

TEST_F(BonusGame, MorePicksThanThingsToPickStillEndTheGame) {
    for (const Slots machine : {Slots::FruitSlot, Slots::ParisFranceSlot, Slots::TheOcean}) {
        enter(machine);
        profile().ExtraBonusMaquinaActual = 12;
        startGame();
        for (int i = 0; i < 30; ++i) game().tap(pickControl);
        waitFor("FinishBonus", 60s);
        collect();
    }
}

TEST_F(BonusGame, LongerTimedGamesCanBeWonAndTheirSandLastsAsLong) {
    const struct {
        Slots machine;
        int picks, seconds;
        float sandSpeed;  // 0: not set by the game
    } games[]{{Slots::EgiptianSlot, 5, 15, 0.2f},   {Slots::TheOcean, 5, 15, 0},
              {Slots::ThePirateSlot, 3, 11, 0.09f}, {Slots::ThePirateSlot, 4, 14, 0.07f},
              {Slots::ThePirateSlot, 5, 17, 0.05f}, {Slots::ThePirateSlot, 6, 20, 0}};
    for (const auto& timed : games) {
        const Slots machine = timed.machine;
        const int seconds = timed.seconds;
        SCOPED_TRACE(seconds);
        enter(machine, {{"dobleBonusPirate", 0}});
        profile().ExtraBonusMaquinaActual = timed.picks - 3;
        startGame();
        double sandEndedAt = 0;
        if (const auto hourglass = bonus().watchEgypt) {
            hourglass->animationClip->at(machine == Slots::EgiptianSlot ? 0.6s : 1s).subscribe(bonus(), [&] {
                sandEndedAt = secondsPlayed();
            });
        }
        if (timed.sandSpeed > 0) {
            EXPECT_EQ(bonus().watchEgypt->sandTime, timed.sandSpeed);
        }
        playWell();
        EXPECT_NEAR(secondsPlayed(), seconds, 0.1);
        EXPECT_TRUE(endsPerfectly()) << nameOf(machine);
        if (bonus().watchEgypt) {
            EXPECT_NEAR(sandEndedAt, seconds, 0.15);
            EXPECT_EQ(bonus().watchEgypt->endAnimationCount->text, "0");
        }
        // Until its result is collected, a game closed now would be put up again at the next visit.
        collect();
    }
}

// A game closed after two wins is offered again at the next visit, with the prizes it had drawn and the picks or the
// time it had left; what it had shown is paid once, at the restart, and the rest at its collect.
TEST_P(EveryBonusGame, AGameClosedAfterTwoWinsIsTakenUpWhereItWas) {
    const std::string shown = killedAfter([&](std::string& note) {
        enter(GetParam().machine);
        startGame();
        playWell(2);
        // The clock goes on between picks, and closing the game must not give that time back.
        wait(1.2s);
        std::ostringstream out;
        out << due.coins << ' ' << due.diamonds << ' ' << bonus().m_CantidadDeToques << ' '
            << GetParam().seconds - secondsPlayed();
        for (const auto& pick : bonus().diamantesGO) {
            out << ' ' << pick->textMoney->text << ' ' << pick->textDiamonds->text << ' '
                << (pick->diamanteSeleccionado->activeSelf() ? 1 : 0);
        }
        note = out.str();
    });
    std::istringstream in(shown);
    double secondsLeft = 0;
    int picksLeft = 0;
    in >> due.coins >> due.diamonds >> picksLeft >> secondsLeft;
    EXPECT_EQ(purse(), due);
    goTo(GetParam().machine);
    tapWhenReady("StartBonusGame");
    startedAt = gameTime();
    EXPECT_EQ(bonus().m_CantidadDeToques, picksLeft);
    int made = 0;
    for (const auto& pick : bonus().diamantesGO) {
        std::string coins, diamonds;
        int won = 0;
        in >> coins >> diamonds >> won;
        EXPECT_EQ(pick->textMoney->text, coins);
        EXPECT_EQ(pick->textDiamonds->text, diamonds);
        EXPECT_EQ(!pick->object().getInChildren<Button>()->enabled(), won == 1);
        made += won;
    }
    EXPECT_EQ(made, 2);
    EXPECT_FALSE(hasControl("B_Spin") || hasControl("B_backScene"));
    wins = 0;
    watchPicks();
    playWell();
    if (GetParam().seconds > 0) {
        // It is stored every half second by what it will have left then.
        EXPECT_LE(secondsPlayed(), secondsLeft + 0.05);
        EXPECT_GE(secondsPlayed(), secondsLeft - 0.6);
    }
    EXPECT_GE(wins, GetParam().seconds > 0 ? 1 : picksLeft);
    waitFor("FinishBonus");
    collect();
    restart();
    goTo(GetParam().machine);
    EXPECT_FALSE(hasControl("StartBonusGame"));
    EXPECT_EQ(purse(), due);
}

// A game closed once its play is over, on its last line or on the perfect-bonus banner, has nothing left to play: the
// next visit brings back its result, not its start, and what the result counts (the perfect bonus, the meter's lamp)
// is counted once, as in the game played through.
TEST_P(EveryBonusGame, AGameClosedAfterItsPlayIsOverComesBackAsItsResult) {
    for (const bool onTheBanner : {false, true}) {
        SCOPED_TRACE(onTheBanner ? "killed on the banner" : "killed on the last line");
        int perfectBefore = 0, lampsBefore = 0;
        const std::string shown = killedAfter([&](std::string& note) {
            enter(GetParam().machine, {}, onTheBanner ? 9801 : 9811);
            const int perfect = perfectGames(), lamps = profile().GetDobleBonusPoints();
            startGame();
            playWell();
            waitUntil([&] { return hasText(GetParam().lastLine); }, 3s);
            if (onTheBanner) waitUntil([&] { return hasText("PERFECT BONUS"); }, 3s);
            game().step(5);
            note = std::to_string(due.coins) + ' ' + std::to_string(due.diamonds) + ' ' + std::to_string(perfect) +
                   ' ' + std::to_string(lamps);
        });
        std::istringstream(shown) >> due.coins >> due.diamonds >> perfectBefore >> lampsBefore;
        due.stars = 0;
        EXPECT_EQ(purse(), due);
        goTo(GetParam().machine);
        bool offeredToStart = false;
        waitUntil([&] {
            offeredToStart = offeredToStart || hasControl("StartBonusGame");
            return hasControl("FinishBonus");
        });
        EXPECT_FALSE(offeredToStart) << "the game was offered to be played again";
        EXPECT_EQ(perfectGames(), perfectBefore + 1);
        EXPECT_EQ(profile().GetDobleBonusPoints(), lampsBefore + 1);
        collect();
        restart();
        goTo(GetParam().machine);
        EXPECT_FALSE(hasControl("StartBonusGame") || hasControl("FinishBonus"));
        EXPECT_EQ(perfectGames(), perfectBefore + 1);
        EXPECT_EQ(profile().GetDobleBonusPoints(), lampsBefore + 1);
        EXPECT_EQ(purse(), due);
    }
}

// A game whose pieces appear one by one, closed in its last seconds, is taken up with the pieces that it had brought,
// those still on screen and its pace: the time left brings what it would have brought played through, and the game is
// perfect only when every piece of the whole game, before and after the kill, was won. The pieces are counted as the
// player sees them come; an Ocean game of three picks brings one every 0.55 s until 4.5 s before its end, 8 in all.
struct LateKill {
    std::string_view name;
    Slots machine;
    std::uint64_t seed;
    Seconds stopsTouching, killed;  // before the end of the clock
    bool perfect;
    std::size_t pieces;         // that the whole game brings; 0 where its pace is random
    bool storedBefore = false;  // as a store from before the spawner was kept holds it: the picks only

    friend void PrintTo(const LateKill& kill, std::ostream* out) { *out << kill.name; }
};

constexpr LateKill lateKills[]{
    // Every blowfish won, and none to come.
    {"OceanAllWon", Slots::TheOcean, 93100, 0s, 4s, true, 8},
    // The last barrels on their way.
    {"PiratesLastBarrels", Slots::ThePirateSlot, 96100, 0s, 2.5s, true, 0},
    // Three blowfish still to come.
    {"OceanMoreToCome", Slots::TheOcean, 93101, 0s, 6s, true, 8},
    // The last blowfish left to get away, killed as the clock stored runs out.
    {"OceanLastGetAway", Slots::TheOcean, 96100, 6s, 0.3s, false, 8},
    // An older store goes on after the last piece that it had done, at a pace begun anew: the one on screen comes
    // again in the second that is left to bring pieces, and no other.
    {"OceanStoredBeforeItsSpawner", Slots::TheOcean, 93101, 0s, 6s, true, 5, true},
};

class TimedGameKilledLate : public BonusGame, public testing::WithParamInterface<LateKill> {
protected:
    // Notes the pieces that have come, by their place in the pool, frame by frame.
    void watchPieces() {
        game().afterFrame = [this] {
            if (!GameData::data || !bonus().theGame->activeSelf()) return;
            for (std::size_t index = 0; index < bonus().diamantesGO.size(); ++index) {
                if (bonus().diamantesGO[index]->object().activeSelf()) seen.insert(index);
            }
        };
    }

    std::set<std::size_t> seen;
};

TEST_P(TimedGameKilledLate, BringsWhatItsTimeLeftBringsAndIsJudgedByAllItsPieces) {
    const LateKill& kill = GetParam();
    if (kill.storedBefore) {
        betweenRuns = [&] {
            SqliteStore store(dataFolder());
            const std::string key = keys::bonusInPlay(kill.machine);
            const std::string game = std::get<std::string>(store.load().at(key));
            ASSERT_NE(game.find(" spawned "), std::string::npos);
            store.save({{key, game.substr(0, game.find(" spawned "))}});
        };
    }
    const std::string shown = killedAfter([&](std::string& note) {
        enter(kill.machine, {{keys::bonusOwed(kill.machine), 3}, {keys::featuresBet(kill.machine), 1}}, kill.seed);
        due = purse();
        tapWhenReady("StartBonusGame", 60s);
        watchPicks();
        watchPieces();
        playWellUntil(std::max(kill.stopsTouching, kill.killed));
        waitUntil([&] { return bonus().timeLeft() <= kill.killed; });
        std::ostringstream out;
        out << due.coins << ' ' << due.diamonds << ' ' << wins;
        for (const std::size_t index : seen) out << ' ' << index;
        note = out.str();
    });
    std::istringstream in(shown);
    int wonBefore = 0;
    in >> due.coins >> due.diamonds >> wonBefore;
    seen = {std::istream_iterator<std::size_t>(in), std::istream_iterator<std::size_t>()};
    EXPECT_EQ(purse(), due);
    const int perfectBefore =
        profile().slotGoals->progress(machineGoal::perfectBonus, profile().CurrentPageSlotGoals());

    goTo(kill.machine);
    watchPieces();
    wins = 0;
    // A game whose clock was stored as run out comes back as its result.
    waitUntil([&] { return hasControl("StartBonusGame") || hasControl("FinishBonus") || hasText("PERFECT BONUS"); });
    if (hasControl("StartBonusGame")) {
        tap("StartBonusGame");
        watchPicks();
        if (kill.stopsTouching == 0s) playWell();
    }
    EXPECT_EQ(endsPerfectly(), kill.perfect);
    if (kill.pieces > 0) {
        EXPECT_EQ(seen.size(), kill.pieces);
    }
    if (kill.perfect) {
        EXPECT_EQ(wonBefore + wins, static_cast<int>(seen.size()));
    }
    game().afterFrame = nullptr;
    collect();
    EXPECT_EQ(profile().slotGoals->progress(machineGoal::perfectBonus, profile().CurrentPageSlotGoals()),
              perfectBefore + (kill.perfect ? 1 : 0));
}

INSTANTIATE_TEST_SUITE_P(, TimedGameKilledLate, testing::ValuesIn(lateKills), testing::PrintToStringParamName());
// A game killed in the frame that lights its perfect-bonus banner, or in the one that puts its result up, is closed
// before the player has seen either. The next visit shows what the kill skipped, once: the banner and then the
// result, or the result, with the goal and the meter's lamp counted once and the coins paid once, and the "YOU WON"
// that follows the collect lists what the spin and the picks won.
constexpr auto timedMachines = std::to_array<Slots>({Slots::EgiptianSlot, Slots::TheOcean, Slots::SugarBariloche});

class TimedBonusGame : public BonusGame, public testing::WithParamInterface<std::tuple<Slots, bool>> {};

TEST_P(TimedBonusGame, WhatAKillBeforeItWasSeenSkippedIsShownOnceAtTheNextVisit) {
    const Slots machine = std::get<0>(GetParam());
    const bool onTheBanner = std::get<1>(GetParam());
    int perfectBefore = 0, lampsBefore = 0;
    const std::string left = killedAfter([&](std::string& note) {
        enter(machine, {}, 9801);
        const int perfect = perfectGames(), lamps = profile().GetDobleBonusPoints();
        startGame();
        playWell();
        if (onTheBanner) {
            waitUntil([&] { return bonus().perfectBonus->object().activeSelf(); }, 5s);
        } else {
            waitUntil(resultUp, 5s);
        }
        std::ostringstream out;
        out << due.coins << ' ' << due.diamonds << ' ' << spinWon << ' ' << pickedCoins << ' ' << perfect << ' '
            << lamps;
        note = out.str();
    });
    std::istringstream(left) >> due.coins >> due.diamonds >> spinWon >> pickedCoins >> perfectBefore >> lampsBefore;
    due.stars = 0;
    EXPECT_EQ(purse(), due);
    goTo(machine);
    bool bannerShown = false, offeredToStart = false;
    waitUntil([&] {
        bannerShown = bannerShown || hasText("PERFECT BONUS");
        offeredToStart = offeredToStart || hasControl("StartBonusGame");
        return hasControl("FinishBonus");
    });
    EXPECT_FALSE(offeredToStart);
    EXPECT_EQ(bannerShown, onTheBanner) << "the banner comes back only if the kill skipped it";
    EXPECT_TRUE(hasText("You won!")) << screen();
    EXPECT_EQ(perfectGames(), perfectBefore + 1);
    EXPECT_EQ(profile().GetDobleBonusPoints(), lampsBefore + 1);
    collect();
    EXPECT_EQ(shownWin(), spinWon + pickedCoins);
    restart();
    goTo(machine);
    EXPECT_FALSE(hasControl("StartBonusGame") || hasControl("FinishBonus"));
    EXPECT_EQ(perfectGames(), perfectBefore + 1);
    EXPECT_EQ(profile().GetDobleBonusPoints(), lampsBefore + 1);
    EXPECT_EQ(purse(), due);
}

const auto machineName = [](const testing::TestParamInfo<Slots>& info) { return std::string(nameOf(info.param)); };
INSTANTIATE_TEST_SUITE_P(, TimedBonusGame, testing::Combine(testing::ValuesIn(timedMachines), testing::Bool()),
                         [](const testing::TestParamInfo<std::tuple<Slots, bool>>& row) {
                             return std::string(nameOf(std::get<0>(row.param))) +
                                    (std::get<1>(row.param) ? "KilledAsItsBannerLights" : "KilledAsItsResultComesUp");
                         });

// A windmill stopped out of line uses up a pick and pays nothing, so a game with one is not perfect, also when it is
// taken up again after a kill: it is judged against the picks granted, not the ones left.
TEST_F(BonusGame, AWindmillStoppedOutOfLineBeforeAKillStillSpoilsThePerfectBonus) {
    for (const bool beforeTheLast : {true, false}) {
        SCOPED_TRACE(beforeTheLast ? "killed with one windmill left" : "killed after the last one");
        killedAfter([&](std::string&) {
            enter(Slots::ParisFranceSlot, {{"bonusOwedParisFranceSlot", 4}, {"featuresBetParisFranceSlot", 2}}, 13330);
            tapWhenReady("StartBonusGame", 60s);
            watchPicks();
            for (int missed = 0; missed < 3; ++missed) stopWindmill(false);
            if (beforeTheLast) return wait(0.5s);
            stopWindmill(true, 0s);
            waitUntil([&] { return hasText("Bonus complete"); }, 0.5s);
            game().step(5);
        });
        goTo(Slots::ParisFranceSlot);
        if (beforeTheLast) {
            tapWhenReady("StartBonusGame");
            watchPicks();
            EXPECT_EQ(bonus().m_CantidadDeToques, 1);
            stopWindmill(true);
            EXPECT_EQ(wins, 1);
        }
        waitFor("FinishBonus", 5s);
        EXPECT_FALSE(hasText("PERFECT BONUS"));
        tap("FinishBonus");
        wait(1.5s);
        EXPECT_EQ(storedInt("Ipage3slotGoal5"), 0);
    }
}

// A double-bonus chest that the game is closed on, its five cards laid out, comes back at the next visit over the
// result of the game that earned it, with the hand that it dealt: the meter is not counted again, the card picked
// joins the game's winnings as played through, and the "YOU WON" that follows the collect lists the picks and the card.
class DoubleBonusChest : public BonusGame, public testing::WithParamInterface<Slots> {};

TEST_P(DoubleBonusChest, KilledOnItsHandItComesBackWithItOverItsResult) {
    const Slots machine = GetParam();
    const std::string meter(rowOf(machine).keys.dobleBonus.key);
    const auto handOnShow = [] {
        std::string hand;
        const DobleBonusChest* chest = engine().world().getInChildren<DobleBonusChest>();
        if (!chest) return hand;
        for (const auto& label : chest->resultLabels) hand += label->text + " ";
        return hand;
    };
    const std::string left = killedAfter([&](std::string& note) {
        enter(machine, {{keys::bonusOwed(machine), 3}, {keys::featuresBet(machine), 2}, {meter, 2}}, 13630);
        tapWhenReady("StartBonusGame", 60s);
        watchPicks();
        playWell();
        waitFor("b_PayDobleBonus", 10s);
        EXPECT_TRUE(hasText("Congratulations! you have completed the special chest!"));
        tapWhenReady("b_PayDobleBonus");
        waitFor("Continue(3)");
        wait(1s);
        note = std::to_string(pickedCoins) + " " + handOnShow();
    });
    std::istringstream in(left);
    in >> pickedCoins;
    std::array<int, 5> prize{};
    for (int& each : prize) in >> each;
    ASSERT_GT(prize[3], 0) << left;
    EXPECT_EQ(storedInt(meter), 3);
    const Purse before = purse();
    goTo(machine);
    waitFor("Continue(3)");
    std::string hand;
    for (const int each : prize) hand += std::to_string(each) + " ";
    EXPECT_EQ(handOnShow(), hand);
    EXPECT_FALSE(hasControl("StartBonusGame"));
    tap("Continue(3)");
    EXPECT_EQ(storedInt(meter), 0);
    waitUntil([&] { return !ManagerChest::instance->showingChest(); }, 8s);
    waitUntil([&] { return hasText("+ " + std::to_string(prize[3])); }, 3s);
    tapWhenReady("FinishBonus", 5s);
    wait(1.5s);
    EXPECT_EQ(shownWin(), pickedCoins + prize[3]);
    Purse expected = before;
    expected.coins += prize[3];
    EXPECT_EQ(purse(), expected);
    EXPECT_TRUE(hasControl("B_Spin")) << screen();

    restart();
    goTo(machine);
    EXPECT_FALSE(ManagerChest::instance->showingChest()) << screen();
    EXPECT_FALSE(hasControl("StartBonusGame") || hasControl("FinishBonus"));
    EXPECT_EQ(purse(), expected);
    EXPECT_EQ(storedInt(meter), 0);
}

INSTANTIATE_TEST_SUITE_P(, DoubleBonusChest, testing::Values(Slots::FruitSlot, Slots::EgiptianSlot), machineName);

// A store from before the chest came back over its game holds the hand and no game: the chest comes back alone, and
// pays the card picked itself.
TEST_F(BonusGame, AnOlderStoresDoubleBonusChestWithNoGameBehindItPaysItsCardItself) {
    enter(Slots::FruitSlot, {{"dobleBonusFruitSlot", 3}, {"dobleBonusChestDealtFruitSlot", "100|30|50|700|1100|7"}});
    waitFor("Continue(3)");
    const Purse before = purse();
    tap("Continue(3)");
    EXPECT_EQ(storedInt("dobleBonusFruitSlot"), 0);
    waitUntil([&] { return !ManagerChest::instance->showingChest(); }, 8s);
    wait(1s);
    EXPECT_EQ(purse(), (Purse{before.coins + 1100, before.diamonds, before.stars}));
    EXPECT_TRUE(hasControl("B_Spin")) << screen();
}

// The result of a timed game comes up while the player may still be tapping the playfield: its collect takes no touch
// until the result has risen into place, so that no tap meant for a vase dismisses it unseen.
TEST_F(BonusGame, AResultTakesNoTouchUntilItHasShown) {
    enter(Slots::EgiptianSlot);
    startGame();
    playWell();
    waitUntil([&] { return hasText("You won!"); }, 5s);
    EXPECT_FALSE(hasControl("FinishBonus"));
    wait(0.5s);
    EXPECT_FALSE(hasControl("FinishBonus"));
    wait(0.3s);
    EXPECT_TRUE(hasControl("FinishBonus"));
}

// Two games that closed games left in Fruits, one after the other: the first's win is shown, and credited a quarter of
// a second later, before the second is offered.
TEST_F(BonusGame, InAChainOfGamesOfferedAgainEachWinIsShownBeforeItIsCredited) {
    enter(Slots::FruitSlot, {{"bonusOwedFruitSlot", 3}, {"bonusOwedFruitSlot1", 3}, {"featuresBetFruitSlot1", 2}});
    tapWhenReady("StartBonusGame", 60s);
    watchPicks();
    playWell();
    tapWhenReady("FinishBonus", 5s);
    const int before = profile().Money();
    int frame = 0, shownAt = -1, creditedAt = -1;
    for (; frame < 180 && creditedAt < 0; ++frame) {
        game().step();
        if (shownAt < 0 && hasText("YOU WON ")) shownAt = frame;
        if (profile().Money() > before) creditedAt = frame;
    }
    ASSERT_GE(shownAt, 0) << screen();
    ASSERT_GE(creditedAt, 0);
    EXPECT_NEAR(creditedAt - shownAt, 15, 1);
    waitFor("StartBonusGame", 3s);
}

TEST_F(BonusGame, CoinsAlreadyWonSurviveAKill) {
    enter(Slots::SugarBariloche);
    startGame();
    const int before = due.coins;
    playWell();
    ASSERT_GT(due.coins, before);
    restart();
    wait(0.5s);
    EXPECT_EQ(storedInt("money"), due.coins);
}

TEST_F(BonusGame, AChestOnTopDropsNoTimerAndCountsNoSecondPoint) {
    const auto coverWithChest = [&] {
        ManagerChest::instance->PayChest(Chests::DobleBonusChest);
        wait(2s);
        EXPECT_FALSE(hasControl(pickControl) || hasControl("FinishBonus"));
        ManagerChest::instance->FinishChest(false);
    };
    enter(Slots::EgiptianSlot);
    startGame();
    coverWithChest();
    waitFor("FinishBonus", 10s);
    coverWithChest();
    collect();
    EXPECT_EQ(storedInt("dobleBonusEgiptian"), 1);
}

TEST_F(BonusGame, TheThirdGameOpensTheChestAndOneCardJoinsTheWinnings) {
    struct Card {
        int storedPoints;
        int Purse::*currency;
        int least, most;
    };
    const std::array<Card, 5> cards{{{2, &Purse::diamonds, 20, 49},
                                     {2, &Purse::diamonds, 40, 74},
                                     {2, &Purse::coins, 5 * stake, 9 * stake},
                                     {7, &Purse::coins, 10 * stake, 14 * stake},
                                     {std::numeric_limits<int>::max(), &Purse::stars, 5, 9}}};
    std::set<float> placesOfFirstCard;
    for (std::size_t i = 0; i < cards.size(); ++i) {
        enter(Slots::FruitSlot, {{"dobleBonusFruitSlot", cards[i].storedPoints}}, i + 1);
        startGame();
        playWell();
        waitFor("b_PayDobleBonus");
        EXPECT_TRUE(hasText("Congratulations! you have completed the special chest!"));
        EXPECT_FALSE(hasControl("FinishBonus"));
        tap("b_PayDobleBonus");
        wait(1.5s);
        placesOfFirstCard.insert(engine().find("Continue(0)")->position.x);
        tap("Continue(" + std::to_string(i) + ")");
        EXPECT_TRUE(game().controls().empty()) << screen();

        // The balance under the cards counts the prize in, frame by frame, and never goes back.
        const Label& balance = *engine().world().getInChildren<DobleBonusChest>()->bar->countThis;
        std::vector<int> shown;
        for (int frame = 0; frame < 300; ++frame) {
            game().step();
            if (shown.empty() || shown.back() != std::stoi(balance.text)) shown.push_back(std::stoi(balance.text));
        }
        EXPECT_TRUE(std::ranges::is_sorted(shown)) << testing::PrintToString(shown);
        const std::vector<std::string> texts = game().texts();
        const auto award = std::ranges::find_if(texts, [](const std::string& text) { return text.starts_with('+'); });
        ASSERT_NE(award, texts.end());
        const int prize = std::stoi(*award);
        EXPECT_THAT(prize, AllOf(Ge(cards[i].least), Le(cards[i].most)));
        EXPECT_THAT(texts, Contains(std::to_string(prize)));
        EXPECT_EQ(shown.back() - shown.front(), prize);
        due.*cards[i].currency += prize;

        waitFor("FinishBonus", 2s);
        waitUntil([&] { return hasText("+ " + std::to_string(prize)); }, 0.5s);
        EXPECT_FALSE(hasControl("b_PayDobleBonus"));
        collect();
        EXPECT_EQ(storedInt("dobleBonusFruitSlot"), 0);
    }
    EXPECT_GT(placesOfFirstCard.size(), 1u);
}

// What the result and the chest have shown is owed from the frame that shows it, and the meter empties in the frame in
// which the chest's prize is owed: a kill before the collect loses none of it, and cannot earn the chest again.
TEST_F(BonusGame, AKillBeforeTheCollectKeepsWhatTheGameAndItsChestHaveShown) {
    const struct {
        int card;
        int Purse::*currency;
        Seconds killedAfterPick;  // the chest closes by itself after 5.8 s
    } kills[]{{0, &Purse::diamonds, 2s}, {4, &Purse::stars, 7s}, {2, &Purse::coins, 2s}};
    for (const auto& kill : kills) {
        SCOPED_TRACE(kill.card);
        enter(Slots::FruitSlot, {{"dobleBonusFruitSlot", 2}}, static_cast<std::uint64_t>(kill.card) + 1);
        startGame();
        playWell();
        tapWhenReady("b_PayDobleBonus");
        wait(1.5s);
        tap("Continue(" + std::to_string(kill.card) + ")");
        std::optional<int> prize;
        waitUntil([&] {
            for (const std::string& text : game().texts()) {
                if (text.starts_with('+')) prize = std::stoi(text.substr(1));
            }
            return prize.has_value();
        });
        due.*kill.currency += *prize;
        wait(kill.killedAfterPick);
        ASSERT_EQ(hasControl("FinishBonus"), kill.killedAfterPick > 6s) << screen();

        restart();
        wait(0.5s);
        EXPECT_EQ(purse(), due);
        EXPECT_EQ(storedInt("dobleBonusFruitSlot"), 0);
        EXPECT_EQ(storedInt("coinsOwed") + storedInt("diamondsOwed") + storedInt("starsOwed"), 0);
        // The result comes back with the chest's prize beside it, and its collect pays nothing more.
        goTo(Slots::FruitSlot);
        EXPECT_FALSE(ManagerChest::instance->showingChest());
        waitUntil([&] { return hasText("+ " + std::to_string(*prize)); }, 5s);
        collect();
        EXPECT_EQ(storedInt("dobleBonusFruitSlot"), 0);
    }
}

}  // namespace
}  // namespace vellorin
