// The damage trial: a profile is played in a process of its own that is killed between two frames or closes the game,
// and then its store or log is damaged as failing storage or a full disk would damage it. The game must come back to a
// copy no older than the last scene change (after a close, to all that was saved), never as a new player, with each
// damaged file set aside, and pay no more than play can owe.
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <climits>
#include <csignal>
#include <fstream>
#include <iostream>

#include "platform/desktop/stand_ins/purchasing_stand_in.h"
#include "playtest/temp_folder.h"
#include "profile/user_data.h"
#include "soak/monkey.h"
#include "soak/player.h"
#include "soak/trials.h"

namespace vellorin::soak {
namespace {

namespace fs = std::filesystem;

constexpr Seconds forever = 36000s;
constexpr int longestLife = 240 * SimulatedDevice::framesPerSecond;

// The most that play can owe or build, as the rules give it: a spin at the top bet, its free games, a bonus game and
// its double-bonus chest; the largest MAX chest and one more; the million chest.
constexpr int mostCoinsOwed = 140'770'000, mostDiamondsOwed = 11'954, mostStarsOwed = 74;
constexpr int mostChestsSaved = 11, lastMaxChestStage = 4;

// What the victim lets the trial know, in memory that they share.
struct Trace {
    std::atomic<long long> savesAtSceneChange = 0, savesAtClose = 0;
};

Trace& sharedTrace() {
    static Trace& trace =
        *new (mmap(nullptr, sizeof(Trace), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0)) Trace;
    return trace;
}

[[noreturn]] void liveUntil(const fs::path& data, const Launch& launch, long long frames, bool closes) {
    struct Closed {};
    Trace& trace = sharedTrace();
    try {
        Coverage unused;
        Sitting sitting(data, launch, unused);
        int scene = sitting.game().scene();
        sitting.afterFrame = [&] {
            if (std::exchange(scene, sitting.game().scene()) != scene) {
                trace.savesAtSceneChange = sitting.game().store().saves();
            }
            if (sitting.frames() < frames) return;
            if (!closes) std::raise(SIGKILL);
            trace.savesAtClose = sitting.game().store().saves();
            throw Closed{};
        };
        try {
            sitting.run([&] { Monkey(sitting, launch.seed).play(forever); });
        } catch (const Closed&) {
        }
    } catch (const std::exception& error) {
        std::cerr << error.what() << std::endl;
        _exit(1);
    }
    _exit(0);
}

std::string contentsOf(const fs::path& file) {
    std::ostringstream bytes;
    bytes << std::ifstream(file, std::ios::binary).rdbuf();
    return bytes.str();
}

// What the store holds, read as the game would read it, on a copy.
struct Held {
    long long saves;
    PreferenceMap values;
};

Held readCopy(const fs::path& data, bool damaged = false) {
    const TempFolder copy;
    fs::copy(data, copy.path());
    SqliteStore store(copy.path());
    if (store.setAside() && !damaged) throw Fault("the store is damaged before it was damaged");
    return {store.saves(), store.load()};
}

const std::array owedKeys{std::pair{"coinsOwed", "money"}, std::pair{"diamondsOwed", "diamond"},
                          std::pair{"starsOwed", "stars"}};

// Answers what was done, for the report.
std::string damage(const fs::path& file, Harm harm, Random& random) {
    const auto size = static_cast<int>(std::min<std::uintmax_t>(fs::file_size(file), INT_MAX));
    switch (harm) {
        case Harm::cut:
            fs::resize_file(file, static_cast<std::uintmax_t>(random.range(0, std::max(size, 1))));
            return "cut";
        case Harm::flipped: {
            std::string bytes = contentsOf(file);
            const int bits = random.range(1, 65);
            for (int bit = 0; bit < bits && !bytes.empty(); ++bit) {
                bytes[static_cast<std::size_t>(random.range(0, size))] ^= static_cast<char>(1 << random.range(0, 8));
            }
            std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
            return std::to_string(bits) + " bits flipped";
        }
        case Harm::emptied:
            fs::resize_file(file, 0);
            return "emptied";
        case Harm::absurdAmount:
            break;
    }
    return "";
}

}  // namespace

void playDamaged(Age age, std::uint64_t seed, Damages& damages, Coverage& coverage) {
    Random random(seed);
    const TempFolder data;
    Launch launch = launchAt(age, seed);
    SqliteStore(data.path()).save(std::exchange(launch.prefs, {}));
    launch.seed = random.next();

    Trace& trace = sharedTrace();
    trace.savesAtSceneChange = SqliteStore(data.path()).saves();
    trace.savesAtClose = 0;
    const bool closes = random.range(0, 2) == 0;
    const pid_t victim = fork();
    if (victim == 0) liveUntil(data.path(), launch, random.range(1, longestLife), closes);
    int status = 0;
    if (victim < 0 || waitpid(victim, &status, 0) < 0) throw std::runtime_error("no process can be started");
    const bool killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    if (closes ? !WIFEXITED(status) || WEXITSTATUS(status) != 0 : !killed) throw Fault("the game ended unbidden");

    const Held before = readCopy(data.path());
    const fs::path store = data.path() / SqliteStore::fileName, log = store.string() + "-wal";
    const bool inTheLog = fs::exists(log) && fs::file_size(log) > 0 && random.range(0, 4) > 0;
    const fs::path target = inTheLog ? log : store;
    const auto harm = static_cast<Harm>(random.range(0, harmCount));
    std::string how;
    if (harm == Harm::absurdAmount) {
        const auto& keys =
            std::array{"coinsOwed", "diamondsOwed", "starsOwed", "countChestSaved", "MaxChestDesbloqueado"};
        const char* key = keys[static_cast<std::size_t>(random.range(0, keys.size()))];
        const int value = std::array{INT_MAX, 1000, 1 << 20, random.range(0, INT_MAX)}[random.range(0, 4)];
        SqliteStore(data.path()).save({{key, value}});
        how = std::string(key) + " of " + std::to_string(value);
    } else {
        how = damage(target, harm, random);
    }
    const std::string damaged = harm == Harm::absurdAmount ? "" : contentsOf(target);
    ++damages.total;
    damages.afterAClose += closes;
    damages.inTheLog += inTheLog && harm != Harm::absurdAmount;
    ++damages.byHarm[static_cast<std::size_t>(harm)];
    const std::string what = how +
                             (harm == Harm::absurdAmount ? ""
                              : inTheLog                 ? " in the log"
                                                         : " in the store") +
                             (closes ? " after a close" : " after a kill");

    // The ledger cannot know what the life before bought and left undelivered, nor whether the copy holds it.
    Books books;
    const PreferenceMap woken = readCopy(data.path(), true).values;
    const auto unfinished = woken.find(PurchasingStandIn::unfinishedKey);
    books.audited = unfinished == woken.end() || unfinished->second == Preference(std::string());
    launch.seed = random.next();
    Sitting sitting(data.path(), launch, coverage, books);
    SqliteStore& opened = sitting.game().store();
    const PreferenceMap stored = opened.load();
    const long long saves = opened.saves();
    if (saves == 0) throw Fault("the player began anew after " + what);
    if (saves < trace.savesAtSceneChange)
        throw Fault("the game came back to an older state than the last scene change after " + what);
    if (closes && saves < trace.savesAtClose) throw Fault("what was saved at the close was lost after " + what);
    if (const auto& aside = opened.setAside()) {
        ++(opened.readBack() ? damages.readBack : damages.cameBack);
        const fs::path kept = target == log ? fs::path(aside->string() + "-wal") : *aside;
        if (harm == Harm::absurdAmount || contentsOf(kept) != damaged)
            throw Fault("the damaged file was not set aside as it was after " + what);
        if (!opened.restored() && !opened.readBack()) {
            throw Fault("the game came back to neither its copy nor what it could read after " + what);
        }
    } else if (harm != Harm::absurdAmount && (saves != before.saves || stored != before.values)) {
        // A log damaged or cut short after the copy reads as one that a kill tore there, which costs what came after.
        if (!inTheLog) throw Fault("the store changed unseen after " + what);
        ++damages.readAsTorn;
    } else {
        ++damages.harmless;
    }

    // The game has woken and paid what was owed, and commits it in its first frame.
    const PreferenceMap& awake = sitting.game().engine().preferences().all();
    const auto intIn = [](const PreferenceMap& values, std::string_view key) {
        const auto found = values.find(key);
        return found != values.end() && std::holds_alternative<int>(found->second) ? std::get<int>(found->second) : 0;
    };
    const std::array most{mostCoinsOwed, mostDiamondsOwed, mostStarsOwed};
    for (std::size_t i = 0; i < owedKeys.size(); ++i) {
        const auto& [owed, balance] = owedKeys[i];
        const long long paid = static_cast<long long>(intIn(awake, balance)) - intIn(stored, balance);
        if (stored.contains(balance) && paid > most[i]) {
            throw Fault("the game paid " + std::to_string(paid) + " " + balance + " owed after " + what);
        }
    }
    if (intIn(awake, "countChestSaved") > mostChestsSaved)
        throw Fault("more chests are saved than can be after " + what);
    if (intIn(awake, "MaxChestDesbloqueado") > lastMaxChestStage) {
        throw Fault("the MAX chest is beyond its last stage after " + what);
    }
    sitting.run([&] { Player(sitting, launch.seed).findWayOn(); });
}

}  // namespace vellorin::soak
