#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <ctime>

#include "playtest/temp_folder.h"
#include "profile/user_data.h"
#include "progression/chests/manager_chest.h"
#include "progression/chests/max_chest.h"
#include "progression/chests/spin_chest.h"
#include "slot/bonus/bonus.h"
#include "slot/free_games.h"
#include "slot/game_data.h"
#include "slot/owed_features.h"
#include "slot/spin.h"
#include "slot/spin_in_play.h"
#include "soak/challenges.h"
#include "soak/monkey.h"
#include "soak/player.h"
#include "soak/trials.h"

namespace vellorin::soak {
namespace {

namespace fs = std::filesystem;

constexpr Seconds forever = 36000s;
constexpr int longestLife = 60 * SimulatedDevice::framesPerSecond;
constexpr int longestWait = 180 * SimulatedDevice::framesPerSecond;
constexpr int longestWaitForAFeature = 600 * SimulatedDevice::framesPerSecond;
constexpr int welcomeChestWithin = 5 * SimulatedDevice::framesPerSecond;
// Reels that turn for about 3.3 s turn a spin begun with this much on the clock to 0:00.
constexpr int lastSecondsAtMost = 4;
constexpr int lastSecondsOfATimedGame = 60;  // in tenths

enum class Moment {
    any,
    coinsOwed,
    goodsUndelivered,
    bonusGame,
    doubleBonusChest,
    freeGames,
    welcomeChest,
    // Those that a chest or a feature must come back from as it was.
    spinChest,
    lineChest,
    characterChest,
    welcomeChestPicked,
    challengeFreeGames,
    bonusGamePicked,
    paidSpinTurning,
    freeSpinTurning,
    bubbleShow,
    perfectBanner,
    bonusPlayOver,  // and its result not on show yet
    spinChestAfterSaves,
    doubleBonusHand,
    spinChestBeforeSaves,  // and after the restart a full bar is saved beside it before its collect
    bonusResult,           // up and not collected
    seriesTotal,           // every spin of a series played, and its total not collected
    // A challenge whose fee has been taken: in the lobby after its accept, in its introduction, with its clock
    // running, in its last spin, on its result, and after a rematch's fee before it begins.
    challengeAccepted,
    challengeIntroduction,
    challengeClock,
    challengeLastSpin,
    challengeResult,
    challengeRematch,
    challengeSpinTurning,
    challengeSpinLastSeconds,  // with at most `step` seconds on its clock, which its reels would turn to 0:00
    // A timed bonus game in its last seconds, before its time is out: a drawn number of tenths of a second before.
    // Every timed game that comes before the moment drawn is killed there too.
    timedGameEnd,
    // A paid or a free spin outside a challenge while its reels turn, before its theme's turn, with scenery on show
    // that puts a wild in it; and a free spin of a series kept in a later features record while its reels turn.
    sceneryWildsTurning,
    laterSeriesSpinTurning,
};
constexpr int momentCount = 34;
constexpr int featureMoments = static_cast<int>(Moment::bonusGame);

bool showsChest(std::string_view screen) {
    return ManagerChest::instance && ManagerChest::instance->fatherGo->child(screen);
}

bool picked(const Books& books, std::string_view kind) {
    return books.dealt.picks.contains(std::string(kind));
}

bool bonusResultUp(const GameData& data) {
    const BonusManager* popUps = data.bonus->container->getInChildren<BonusManager>();
    return popUps && popUps->popUpFinish->activeSelf();
}

bool challengeIn(ChallengeSeen::Stage stage, const Books& books) {
    return books.challenge && books.challenge->stage == stage && challengePanel();
}

// `step`: of the spin chest, the awards on show; of a bought character chest, 1 once a card is picked; of a paid spin
// of a challenge in its last seconds, the most seconds on its clock; of a timed bonus game, the most tenths of a second
// left on its clock; of a spin under scenery, the machine, as a number of `Slots`.
bool holds(Moment moment, int step, const Sitting& sitting) {
    const GameData* data = GameData::data.get();
    const Books& books = sitting.books();
    switch (moment) {
        case Moment::any:
            return true;
        case Moment::coinsOwed:
            return profile().owedCoins() > 0;
        case Moment::goodsUndelivered:
            return !sitting.books().bought.empty();
        case Moment::bonusGame:
            return data && data->bonus->theGame->activeSelf();
        case Moment::doubleBonusChest:
            return data && showsChest(chestScreen::dobleBonus);
        case Moment::freeGames:
            return data && data->freeGames->onFreeGames;
        case Moment::welcomeChest: {
            // Or after it, before the first spin.
            const bool shows = !data && showsChest(chestScreen::characters);
            return (shows && books.welcomeChests == 0) || (!shows && books.welcomeChests == 1 && books.paidSpins == 0);
        }
        case Moment::spinChest:
            return showsChest(chestScreen::spin) && spinChestShown(books) >= step;
        case Moment::lineChest:
            return showsChest(chestScreen::line) && !books.dealt.lineChests.empty();
        case Moment::characterChest: {
            const bool anyPick =
                std::ranges::any_of(books.dealt.picks, [](const auto& pick) { return pick.first != "welcome"; });
            const bool dealt =
                std::ranges::any_of(books.dealt.hands, [](const auto& hand) { return hand.first != "welcome"; });
            return showsChest(chestScreen::characters) && dealt && anyPick == (step > 0);
        }
        case Moment::welcomeChestPicked:
            return showsChest(chestScreen::characters) && picked(books, "welcome");
        case Moment::challengeFreeGames:
            return data && data->freeGames->onFreeGames && profile().challenges->playingChallenge;
        case Moment::paidSpinTurning:
        case Moment::freeSpinTurning:
            return data && data->spinMachine->reelsTurning() &&
                   data->salioTirosGratis == (moment == Moment::freeSpinTurning) &&
                   !profile().challenges->playingChallenge;
        case Moment::sceneryWildsTurning: {
            if (!holds(Moment::paidSpinTurning, step, sitting) && !holds(Moment::freeSpinTurning, step, sitting)) {
                return false;
            }
            if (profile().currentSlot != static_cast<Slots>(step)) return false;
            const auto spin = books.spins.find(profile().currentSlot);
            return spin != books.spins.end() && !spin->second.wildsDue.empty();
        }
        case Moment::laterSeriesSpinTurning:
            if (!holds(Moment::freeSpinTurning, step, sitting)) return false;
            for (int record = 1; record < OwedFeatures::recordCount; ++record) {
                if (SpinInPlay::freeOf(profile().currentSlot, record)) return true;
            }
            return false;
        case Moment::bonusGamePicked:
            return data && data->bonus->theGame->activeSelf() && books.owed.contains(profile().currentSlot) &&
                   books.owed.at(profile().currentSlot).picksMade > 0;
        case Moment::challengeAccepted:
            return !data && books.challenge && books.challenge->stage == ChallengeSeen::Stage::introduction;
        case Moment::challengeIntroduction:
            return challengeIn(ChallengeSeen::Stage::introduction, books);
        case Moment::challengeClock:
            return challengeIn(ChallengeSeen::Stage::running, books);
        case Moment::challengeLastSpin:
            return challengeIn(ChallengeSeen::Stage::lastSpin, books);
        case Moment::challengeResult:
            return books.challenge && books.challenge->decided() && challengePanel();
        case Moment::challengeRematch:
            return books.challenge && books.challenge->rematch;
        case Moment::challengeSpinTurning:
            return data && data->spinMachine->reelsTurning() && !data->salioTirosGratis && challengePanel();
        case Moment::challengeSpinLastSeconds:
            return data && data->spinMachine->reelsTurning() && !data->salioTirosGratis && challengePanel() &&
                   challengeIn(ChallengeSeen::Stage::running, books) && books.challenge->secondsLeft <= step;
        case Moment::bubbleShow:
            // The flash before a star, or the wait and the burst of the bubble that it fills: the panel is on show
            // with a star or a bubble still to show, or with a star owed that it has still to light.
            return data && data->spinBar->maxChest->bubbleBonusManager->object().activeInHierarchy() &&
                   (prefs().getInt("bubbleStarOnShow", -1) >= 0 || prefs().getInt("bubbleOnShow", -1) >= 0 ||
                    prefs().getInt("bubbleStarsOwed") > 0);
        case Moment::perfectBanner:
            return data && data->bonus->perfectBonus->object().activeInHierarchy();
        case Moment::bonusPlayOver:
            return data && data->bonus->theGame->activeSelf() && data->bonus->m_CantidadDeToques <= 0 &&
                   !prefs().getString(keys::bonusInPlay(profile().currentSlot)).empty() && !bonusResultUp(*data);
        case Moment::bonusResult:
            return data && bonusResultUp(*data);
        case Moment::seriesTotal:
            return data && data->freeGames->onFreeGames && data->freeGames->cantidadTirosGratis <= 0 &&
                   !profile().Spining() && !profile().challenges->playingChallenge;
        case Moment::spinChestAfterSaves:
            return showsChest(chestScreen::spin) && spinChestShown(books) > 0 &&
                   keys::chestsSaved.get() != books.dealt.spinChestsSaved;
        case Moment::timedGameEnd:
            return data && data->bonus->theGame->activeSelf() && data->bonus->timeLeft() > 0s &&
                   data->bonus->timeLeft() <= Seconds(static_cast<float>(step) / 10);
        case Moment::doubleBonusHand:
            return data && showsChest(chestScreen::dobleBonus) &&
                   books.dealt.dobleBonusHands.contains(profile().currentSlot);
        case Moment::spinChestBeforeSaves:
            return showsChest(chestScreen::spin) && spinChestShown(books) > 0 &&
                   profile().CurrentSession() > Session::Session8 && profile().OnlyGoToCollect() == 0;
    }
    return false;
}

// What the victim lets its killer know, in memory that they share.
struct Pulse {
    std::atomic<long long> frames = 0;
    std::atomic<bool> diedInAWrite = false;
    std::atomic<Moment> diedIn = Moment::any;
    std::atomic<Slots> diedInMachine = Slots::None;
    std::array<char, 4096> fault{};  // that the victim's ledger found, if any
};

Pulse& sharedPulse() {
    static Pulse& pulse =
        *new (mmap(nullptr, sizeof(Pulse), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0)) Pulse;
    return pulse;
}

// The system cuts short the write that takes a file past the limit and signals the next: the process is killed in the
// middle of a commit, with part of it on disk.
void dieInAWrite(const fs::path& data, rlim_t bytesFromNow) {
    constexpr rlim_t otherFiles = 64 * 1024;
    const rlim_t journal = fs::file_size(data / keys::joined(SqliteStore::fileName, "-wal"));
    const rlimit limit{std::max(journal, otherFiles) + bytesFromNow, RLIM_INFINITY};
    std::signal(SIGXFSZ, [](int) {
        sharedPulse().diedInAWrite = true;
        std::raise(SIGKILL);
    });
    setrlimit(RLIMIT_FSIZE, &limit);
}

// The system kills the process at whatever instruction it has reached by then.
void dieAfter(std::chrono::nanoseconds delay) {
    sigevent event{};
    event.sigev_notify = SIGEV_SIGNAL;
    event.sigev_signo = SIGKILL;
    timer_t timer{};
    const itimerspec when{.it_value = {.tv_nsec = delay.count()}};
    timer_create(CLOCK_MONOTONIC, &event, &timer);
    timer_settime(timer, 0, &when, nullptr);
}

struct Doom {
    long long frame;  // the earliest at which it is set off; 0: before the game starts
    Moment moment;    // for which it then waits, up to `wait()`
    bool inAWrite;
    int fuse;      // bytes to be written, or tenths of a microsecond
    int step = 0;  // see `holds`
    // Whatever it waits for, a timed bonus game that comes first is killed this many tenths of a second before its
    // time is out.
    int timedGameStep = lastSecondsOfATimedGame;

    long long wait() const { return moment >= Moment::bonusGame ? longestWaitForAFeature : longestWait; }

    bool holdsNow(const Sitting& sitting) const { return holds(moment, step, sitting); }

    bool isDue(const Sitting& sitting) const {
        return sitting.frames() >= frame && (sitting.frames() > frame + wait() || holdsNow(sitting));
    }
    bool endsATimedGame(const Sitting& sitting) const {
        return frame > 0 && holds(Moment::timedGameEnd, timedGameStep, sitting);
    }
};

// A profile that begins beside a MAX chest of the upper stages that the bar fills on entering.
bool beginsBesideAStarChest(const PreferenceMap& stored) {
    const auto number = [&](std::string_view key) {
        const auto found = stored.find(key);
        return found != stored.end() && std::holds_alternative<int>(found->second) ? std::get<int>(found->second) : 0;
    };
    return number("MaxChestDesbloqueado") > 2 && number("spinPoints") >= spinsPerSession &&
           number("countChestSaved") + 1 >= number("MaxChestMaximum");
}

// `starChest`: the first kill of a profile that begins beside such a chest waits for the bubble's show.
Doom drawDoom(bool inAWrite, bool starChest, Random& random) {
    if (!inAWrite && random.range(0, 10) == 0) return {.fuse = random.range(1, 100000)};
    const int timedGameStep = random.range(1, lastSecondsOfATimedGame + 1);
    // Half of the kills wait for a chest or a feature to come back from.
    auto moment = static_cast<Moment>(random.range(0, 2) == 0 ? random.range(featureMoments, momentCount)
                                                              : random.range(0, momentCount));
    // Half of the kills in a paid spin wait for one under scenery that puts a wild.
    if (moment == Moment::paidSpinTurning && random.range(0, 2) == 0) moment = Moment::sceneryWildsTurning;
    if (starChest) moment = Moment::bubbleShow;
    const bool early =
        moment == Moment::welcomeChest || moment == Moment::welcomeChestPicked || moment == Moment::bubbleShow;
    return {.frame = random.range(1, early ? welcomeChestWithin : longestLife),
            .moment = moment,
            .inAWrite = inAWrite,
            .fuse = random.range(1, 20000),
            .step = moment == Moment::spinChest                  ? random.range(1, SpinChest::MaxAwards + 1)
                    : moment == Moment::challengeSpinLastSeconds ? random.range(1, lastSecondsAtMost + 1)
                    : moment == Moment::timedGameEnd             ? timedGameStep
                    : moment == Moment::sceneryWildsTurning      ? random.range(1, machineCount + 1)
                                                                 : random.range(0, 2),
            .timedGameStep = timedGameStep};
}

// A victim that is to die in a spin chest before more are saved first plays, as a sensible player who saves nothing,
// to one, which is rarely on show otherwise; the monkey takes over if none comes in time.
void playToASpinChest(Sitting& sitting, std::uint64_t seed) {
    Player player(sitting, seed);
    const double deadline = gameTime() + 900;
    while (!(showsChest(chestScreen::spin) && spinChestShown(sitting.books()) > 0) && gameTime() < deadline &&
           !engine().quitting()) {
        player.move();
    }
}

// What the victim plays, and its twin again: a kill under scenery waits in its machine, which a sensible player goes
// to and plays on; any other, in the monkey's play.
void victimsPlay(Sitting& sitting, std::uint64_t seed, const Doom& doom) {
    if (doom.moment == Moment::spinChestBeforeSaves) playToASpinChest(sitting, seed);
    if (doom.moment != Moment::sceneryWildsTurning) return Monkey(sitting, seed).play(forever);
    Player player(sitting, seed);
    player.machine = static_cast<Slots>(doom.step);
    player.playUntil(
        "a spin under scenery", [] { return false; }, forever);
}

[[noreturn]] void liveUntilKilled(const fs::path& data, const Launch& launch, const Books& books, const Doom& doom) {
    bool doomed = false;
    const auto setOff = [&](Moment moment) {
        doomed = true;
        sharedPulse().diedIn = moment;
        if (moment == Moment::sceneryWildsTurning) sharedPulse().diedInMachine = profile().currentSlot;
        doom.inAWrite ? dieInAWrite(data, static_cast<rlim_t>(doom.fuse)) : dieAfter(doom.fuse * 100ns);
    };
    try {
        if (doom.frame == 0) setOff(Moment::any);
        Coverage unused;
        Sitting sitting(data, launch, unused, books);
        sitting.afterFrame = [&] {
            sharedPulse().frames = sitting.frames();
            if (!doomed && doom.endsATimedGame(sitting)) setOff(Moment::timedGameEnd);
            if (!doomed && doom.isDue(sitting)) setOff(doom.holdsNow(sitting) ? doom.moment : Moment::any);
            if (sitting.frames() > doom.frame + 2 * doom.wait()) std::raise(SIGKILL);
        };
        sitting.run([&] { victimsPlay(sitting, launch.seed, doom); });
    } catch (const std::exception& error) {
        std::string_view(error.what()).copy(sharedPulse().fault.data(), sharedPulse().fault.size() - 1);
    }
    _exit(1);
}

// Leaves the spin chest that a kill cut short in the lobby, and plays in a machine until a full bar is saved beside it
// (or fills the MAX chest), or until the chest is paid after all.
void saveBesideTheSpinChest(Sitting& sitting, std::uint64_t seed) {
    sitting.game().standIns().purchasing.up = true;
    Player saver(sitting, seed);
    saver.savesChests = true;
    const int saved = keys::chestsSaved.get();
    saver.playUntil(
        "a chest saved beside the spin chest shown",
        [&] { return keys::chestsSaved.get() != saved || !sitting.books().dealt.spinChestShown; }, 1800s);
}

// Answers how many frames the victim is known to have finished.
long long playAndKill(const fs::path& data, const Launch& launch, const Books& books, const Doom& doom) {
    Pulse& pulse = sharedPulse();
    pulse.frames = 0;
    pulse.diedInAWrite = false;
    pulse.diedIn = Moment::any;
    pulse.diedInMachine = Slots::None;
    pulse.fault.fill(0);
    const pid_t victim = fork();
    if (victim == 0) liveUntilKilled(data, launch, books, doom);
    int status = 0;
    if (victim < 0 || waitpid(victim, &status, 0) < 0) throw std::runtime_error("no process can be started");
    if (pulse.fault[0] != 0) throw Fault(pulse.fault.data());
    if (!WIFSIGNALED(status) || WTERMSIG(status) != SIGKILL) throw Fault("the game ended before it was killed");
    return pulse.frames;
}

// A copy is opened, so that it is the game that has to recover the store.
PreferenceMap readStore(const fs::path& data) {
    const TempFolder copy;
    fs::copy(data, copy.path());
    SqliteStore store(copy.path());
    if (store.setAside()) throw Fault("the store is damaged");
    return store.load();
}

// Plays the victim's game again as far as the frame that its store holds, and moves the clock of `launch` there.
Books replay(Launch& launch, const Books& books, const PreferenceMap& before, const PreferenceMap& after,
             long long frames, const Doom& doom) {
    if (frames == 0 && after == before) return books;
    struct Reached {};
    const TempFolder data;
    Coverage unused;
    Launch twin = launch;
    twin.prefs = before;
    Sitting sitting(data.path(), twin, unused, books);
    sitting.afterFrame = [&] {
        if (sitting.frames() >= frames && prefs().all() == after) throw Reached{};
        // The kill may have come between a commit and the count of its frame.
        if (sitting.frames() > frames) throw Fault("the store does not hold the frame in which the game was killed");
    };
    try {
        sitting.run([&] { victimsPlay(sitting, launch.seed, doom); });
    } catch (const Reached&) {
        launch.now = sitting.game().phone().now();
    }
    return sitting.books();
}

}  // namespace

void playKilled(Age age, std::uint64_t seed, int times, Kills& kills, Coverage& coverage) {
    Random random(seed);
    const TempFolder data;
    Launch launch = launchAt(age, seed);
    const bool starChest = beginsBesideAStarChest(launch.prefs);
    SqliteStore(data.path()).save(std::exchange(launch.prefs, {}));

    Books books;
    for (int life = 0; life < times; ++life) {
        launch.seed = random.next();
        const PreferenceMap before = readStore(data.path());
        const Doom doom = drawDoom(life % 2 == 1, starChest && life == 0, random);
        const long long frames = playAndKill(data.path(), launch, books, doom);
        const PreferenceMap after = readStore(data.path());
        books = replay(launch, books, before, after, frames, doom);

        const auto owed = after.find(keys::coinsOwed.key);
        ++kills.total;
        kills.inAWrite += sharedPulse().diedInAWrite;
        kills.atStartUp += frames == 0;
        kills.withCoinsOwed += owed != after.end() && owed->second != Preference(0);
        kills.withGoodsUndelivered += !books.bought.empty();
        const Moment moment = sharedPulse().diedIn;
        kills.inABonusGame += moment == Moment::bonusGame;
        kills.inADoubleBonusChest += moment == Moment::doubleBonusChest;
        kills.inFreeGames += moment == Moment::freeGames;
        kills.inTheWelcomeChest += moment == Moment::welcomeChest;
        kills.inASpinChest += moment == Moment::spinChest;
        kills.inALineChest += moment == Moment::lineChest;
        kills.inACharacterChest += moment == Moment::characterChest;
        kills.afterTheWelcomePick += moment == Moment::welcomeChestPicked;
        kills.inChallengeFreeGames += moment == Moment::challengeFreeGames;
        kills.afterBonusPicks += moment == Moment::bonusGamePicked;
        kills.inAPaidSpin += moment == Moment::paidSpinTurning;
        kills.inAFreeSpin += moment == Moment::freeSpinTurning;
        kills.afterAChallengesAccept += moment == Moment::challengeAccepted;
        kills.inAChallengesIntroduction += moment == Moment::challengeIntroduction;
        kills.withAChallengesClockRunning += moment == Moment::challengeClock;
        kills.inAChallengesLastSpin += moment == Moment::challengeLastSpin;
        kills.onAChallengesResult += moment == Moment::challengeResult;
        kills.afterARematchsFee += moment == Moment::challengeRematch;
        kills.inAChallengesSpin += moment == Moment::challengeSpinTurning;
        kills.inAChallengesSpinInItsLastSeconds += moment == Moment::challengeSpinLastSeconds;
        kills.inABubbleShow += moment == Moment::bubbleShow;
        kills.onAPerfectBanner += moment == Moment::perfectBanner;
        kills.afterAGamesPlay += moment == Moment::bonusPlayOver;
        kills.inASpinChestAfterSaves += moment == Moment::spinChestAfterSaves;
        kills.onADoubleBonusHand += moment == Moment::doubleBonusHand;
        kills.inATimedGamesLastSeconds += moment == Moment::timedGameEnd;
        kills.inASpinChestBeforeSaves += moment == Moment::spinChestBeforeSaves;
        kills.onABonusResult += moment == Moment::bonusResult;
        kills.beforeASeriesTotal += moment == Moment::seriesTotal;
        if (moment == Moment::sceneryWildsTurning && sharedPulse().diedInMachine != Slots::None) {
            ++kills.underScenery[static_cast<std::size_t>(sharedPulse().diedInMachine.load()) - 1];
        }
        kills.inALaterSeriesFreeSpin += moment == Moment::laterSeriesSpinTurning;

        Sitting sitting(data.path(), launch, coverage, books);
        sitting.run([&] {
            if (moment == Moment::spinChestBeforeSaves) saveBesideTheSpinChest(sitting, launch.seed);
            Player(sitting, launch.seed).findWayOn();
        });
        launch.now = sitting.game().phone().now();
        books = sitting.books();
    }
    kills.challengeSpinsJudged += books.challengeSpinsJudged;
    kills.lastSpinsJudged += books.lastSpinsJudged;
}

}  // namespace vellorin::soak
