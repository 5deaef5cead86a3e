// The damage trial: a profile is played in a process of its own that is killed between two frames or closes the game,
// and then its store or log is damaged as failing storage or a full disk would damage it. The game must come back to a
// copy no older than the last scene change (after a close, to all that was saved), never as a new player, with each
// damaged file set aside, and pay no more than play can owe.
#include <sqlite3.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <climits>
#include <csignal>
#include <fstream>
#include <iostream>
#include <memory>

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

// The most that play can owe or build, as the rules give it, at the top bet of x100, a stake of 5,000: a spin of 27
// lines of five wilds (500) and 15 free spins; a bonus game of at most 60 pick objects, each at most 8 stakes or 4
// diamonds; its double-bonus chest's one card, at most 14 stakes, 74 diamonds or 9 stars; the largest MAX chest and one
// more, and beside them those that a spin chest shown and not collected stands for, at most as many again; the million
// chest, whose prize starts at 100,000 and grows by 25,000, 50,000 or 100,000 when bubble A, B or C pays.
constexpr int mostCoinsOwed = 16 * 27 * 500 * 100 + 60 * 8 * 5000 + 14 * 5000, mostDiamondsOwed = 60 * 4 + 74,
              mostStarsOwed = 9;
constexpr int mostChestsSaved = 11, lastMaxChestStage = 4;
constexpr std::array<std::pair<const char*, long long>, 3> bubbleRaises{
    {{"bubbleStatusA", 25'000}, {"bubbleStatusB", 50'000}, {"bubbleStatusC", 100'000}}};
constexpr uid_t player = 65534;  // one who may not write to anything, as root may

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

void runSql(const fs::path& store, const std::string& sql) {
    sqlite3* database = nullptr;
    const bool done = sqlite3_open(store.c_str(), &database) == SQLITE_OK &&
                      sqlite3_exec(database, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(database);
    if (!done) throw std::runtime_error("the store cannot be changed by hand: " + sql);
}

void ownAll(const fs::path& folder, uid_t owner) {
    chown(folder.c_str(), owner, owner);
    for (const auto& entry : fs::directory_iterator(folder)) chown(entry.path().c_str(), owner, owner);
}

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
        default:
            break;
    }
    return "";
}

// The store or its copy, damaged as a file: cut, with bits flipped, or emptied.
std::string damageAsAFile(const fs::path& file, Random& random) {
    return damage(file, static_cast<Harm>(random.range(0, static_cast<int>(Harm::emptied) + 1)), random);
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
    const fs::path store = data.path() / SqliteStore::fileName, log = store.string() + "-wal",
                   copy = data.path() / SqliteStore::copyName;
    const bool logHolds = fs::exists(log) && fs::file_size(log) > 0;
    auto harm = static_cast<Harm>(random.range(0, harmCount));
    // Only root may take another's place, and a store emptied after a close has no log to lose.
    if ((harm == Harm::readOnlyIndex && geteuid() != 0) || (harm == Harm::storeGone && !logHolds)) {
        harm = Harm::emptied;
    }
    const bool byFile = harm == Harm::cut || harm == Harm::flipped || harm == Harm::emptied;
    const bool inTheLog = byFile && logHolds && random.range(0, 4) > 0;
    const fs::path target = inTheLog ? log : store;
    std::string how, damaged, damagedCopy, logHeld;
    bool copyDamaged = false;
    switch (harm) {
        case Harm::absurdAmount: {
            const auto& keys =
                std::array{"coinsOwed",     "diamondsOwed",  "starsOwed",     "countChestSaved", "MaxChestDesbloqueado",
                           "MaxChestCount", "bubbleStatusA", "bubbleStatusB", "bubbleStatusC"};
            const char* key = keys[static_cast<std::size_t>(random.range(0, keys.size()))];
            const int value = std::array{INT_MAX, 1000, 1 << 20, random.range(0, INT_MAX)}[random.range(0, 4)];
            SqliteStore(data.path()).save({{key, value}});
            how = std::string(key) + " of " + std::to_string(value);
            break;
        }
        case Harm::digestType: {
            const char* digest = std::array{"NULL", "1.5", "'x'", "x'00'"}[random.range(0, 4)];
            const bool richer = random.range(0, 2) == 0;
            runSql(store, std::string(richer ? "UPDATE preferences SET value = 2147483647 WHERE key = 'money'; " : "") +
                              "UPDATE saves SET digest = " + digest);
            how = std::string("a digest of ") + digest + (richer ? " beside a fortune" : "");
            damaged = contentsOf(store);
            break;
        }
        case Harm::storeGone:
            logHeld = contentsOf(log);
            random.range(0, 2) == 0 ? (void)fs::remove(store) : fs::resize_file(store, 0);
            how = fs::exists(store) ? "the store emptied beside its log" : "the store deleted beside its log";
            break;
        case Harm::withTheCopy:
            how = "the store " + damageAsAFile(store, random) + " and the copy " + damageAsAFile(copy, random);
            damaged = contentsOf(store);
            damagedCopy = contentsOf(copy);
            copyDamaged = true;
            break;
        case Harm::readOnlyIndex: {
            // The player makes the store read-only for one start, which the game refuses, and then writable again.
            ownAll(data.path(), player);
            if (seteuid(player) != 0) throw std::runtime_error("no player's place can be taken");
            chmod(store.c_str(), 0444);
            bool refused = false;
            try {
                SqliteStore opened(data.path());
            } catch (const StoreError& error) {
                refused = error.where == store;
            }
            chmod(store.c_str(), 0644);
            if (seteuid(0) != 0) throw std::runtime_error("root's place cannot be taken back");
            if (!refused) throw Fault("a read-only store was taken, or the refusal named another file");
            how = "an index left read-only";
            break;
        }
        default:
            how = damage(target, harm, random);
            damaged = contentsOf(target);
    }
    ++damages.total;
    damages.afterAClose += closes;
    damages.inTheLog += inTheLog;
    ++damages.byHarm[static_cast<std::size_t>(harm)];
    const std::string what = how +
                             (!byFile    ? ""
                              : inTheLog ? " in the log"
                                         : " in the store") +
                             (closes ? " after a close" : " after a kill");

    // The ledger cannot know what the life before bought and left undelivered, nor whether the copy holds it.
    Books books;
    const PreferenceMap woken = readCopy(data.path(), true).values;
    const auto unfinished = woken.find(PurchasingStandIn::unfinishedKey);
    books.audited = unfinished == woken.end() || unfinished->second == Preference(std::string());
    launch.seed = random.next();
    const bool asThePlayer = harm == Harm::readOnlyIndex;
    if (asThePlayer && seteuid(player) != 0) throw std::runtime_error("no player's place can be taken");
    std::unique_ptr<Sitting> woke;
    try {
        woke = std::make_unique<Sitting>(data.path(), launch, coverage, books);
    } catch (const StoreError& error) {
        if (asThePlayer) seteuid(0);
        throw Fault("the game was refused its store (" + std::string(error.what()) + ") after " + what);
    }
    if (asThePlayer && seteuid(0) != 0) throw std::runtime_error("root's place cannot be taken back");
    Sitting& sitting = *woke;
    SqliteStore& opened = sitting.game().store();
    const PreferenceMap stored = opened.load();
    const long long saves = opened.saves();
    const auto said = [&](std::string_view line) {
        const auto& lines = sitting.game().phone().recorded.log;
        return std::ranges::any_of(lines,
                                   [&](const std::string& each) { return each.find(line) != std::string::npos; });
    };
    if (copyDamaged) {
        // With its copy, the game may be lost; the player must be told so, and find all that was found set aside.
        const auto& copyAside = opened.copySetAside();
        if (copyAside && contentsOf(*copyAside) != damagedCopy) {
            throw Fault("the damaged copy was not set aside as it was after " + what);
        }
        if (opened.begunAnew()) {
            ++damages.begunAnew;
            if (!said("a new game was begun")) throw Fault("a new game was begun unsaid after " + what);
            if (!opened.setAside() || contentsOf(*opened.setAside()) != damaged) {
                throw Fault("the damaged store was not set aside as it was after " + what);
            }
        } else if (saves == 0 || (!copyAside && !opened.setAside() && stored != before.values)) {
            throw Fault("the player began anew unsaid after " + what);
        }
    } else {
        if (saves == 0) throw Fault("the player began anew after " + what);
        if (saves < trace.savesAtSceneChange)
            throw Fault("the game came back to an older state than the last scene change after " + what);
        if (closes && saves < trace.savesAtClose) throw Fault("what was saved at the close was lost after " + what);
    }
    if (harm == Harm::storeGone) {
        const auto& aside = opened.setAside();
        if (!aside || contentsOf(aside->string() + "-wal") != logHeld) {
            throw Fault("the log was not set aside whole after " + what);
        }
        ++(opened.restored() ? damages.cameBack : damages.harmless);
    } else if (copyDamaged || harm == Harm::readOnlyIndex) {
        if (harm == Harm::readOnlyIndex && (saves != before.saves || stored != before.values)) {
            throw Fault("the store changed after " + what);
        }
        if (harm == Harm::readOnlyIndex) ++damages.harmless;
    } else if (const auto& aside = opened.setAside()) {
        ++(opened.readBack() ? damages.readBack : damages.cameBack);
        const fs::path kept = target == log ? fs::path(aside->string() + "-wal") : *aside;
        if (harm == Harm::absurdAmount || contentsOf(kept) != damaged)
            throw Fault("the damaged file was not set aside as it was after " + what);
        if (!opened.restored() && !opened.readBack()) {
            throw Fault("the game came back to neither its copy nor what it could read after " + what);
        }
    } else if (harm == Harm::digestType) {
        throw Fault("the store was taken after " + what);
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
    // The spin chest's record ends with the chests that it stands for.
    const auto spinChest = awake.find("spinChestDealt");
    const std::string record = spinChest != awake.end() && std::holds_alternative<std::string>(spinChest->second)
                                   ? std::get<std::string>(spinChest->second)
                                   : std::string();
    const int standsFor =
        std::ranges::count(record, '|') == 4 ? std::atoi(record.substr(record.rfind('|') + 1).c_str()) : 0;
    if (intIn(awake, "countChestSaved") > mostChestsSaved + std::clamp(standsFor, 0, mostChestsSaved))
        throw Fault("more chests are saved than can be after " + what);
    if (intIn(awake, "MaxChestDesbloqueado") > lastMaxChestStage) {
        throw Fault("the MAX chest is beyond its last stage after " + what);
    }
    long long raised = 100'000;
    for (const auto& [count, raise] : bubbleRaises) raised += raise * std::max(intIn(awake, count), 0);
    const auto prize = awake.find("MaxChestCount");
    if (prize != awake.end() && std::holds_alternative<int>(prize->second) && std::get<int>(prize->second) > raised) {
        throw Fault("the million chest pays more than its bubbles raised after " + what);
    }
    sitting.run([&] { Player(sitting, launch.seed).findWayOn(); });
}

}  // namespace vellorin::soak
