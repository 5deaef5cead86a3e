// A store damaged on the device, by a full disk or failing storage, costs a player what was played since the last scene
// change, and a damaged store never pays more than play can owe.
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <fstream>
#include <random>

#include "support/chest_journey.h"

namespace vellorin {
namespace {

namespace fs = std::filesystem;

std::string contentsOf(const fs::path& file) {
    std::ostringstream bytes;
    bytes << std::ifstream(file, std::ios::binary).rdbuf();
    return bytes.str();
}

// Within the first `span` bytes. SQLite's check sees damage to the structure of a store, and none to the free room
// in its pages, so the store's own is flipped in its first page, its header and its list of tables.
void flipBits(const fs::path& file, int bits, std::size_t span) {
    std::string bytes = contentsOf(file);
    std::mt19937 random(7);
    for (int bit = 0; bit < bits; ++bit) {
        bytes[random() % std::min(span, bytes.size())] ^= static_cast<char>(1 << random() % 8);
    }
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

struct Damage {
    const char* name;
    std::function<void(const fs::path&)> to;
};

const Damage damages[]{
    {"cut to 32 bytes", [](const fs::path& file) { fs::resize_file(file, 32); }},
    {"cut in half", [](const fs::path& file) { fs::resize_file(file, fs::file_size(file) / 2); }},
    {"50 bits flipped",
     [](const fs::path& file) { flipBits(file, 50, file.string().ends_with("-wal") ? SIZE_MAX : 4096); }},
    {"emptied", [](const fs::path& file) { fs::resize_file(file, 0); }},
};

// Changes the store as an outsider would, with no regard for its digest.
void runSql(const fs::path& store, const std::string& sql) {
    sqlite3* database = nullptr;
    sqlite3_open(store.c_str(), &database);
    EXPECT_EQ(sqlite3_exec(database, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sql;
    sqlite3_close(database);
}

class DamagedStore : public ChestJourney {
protected:
    static constexpr int savings = 23456;

    // A veteran plays one spin in Fruits and goes back to the lobby; answers what the player then has.
    int spinAndLeave() {
        enter({{"money", savings}, {"diamond", 321}, {"CurrentSession", 6}});
        spin();
        waitForCredit();
        waitFor("B_backScene");
        back();
        waitUntil([&] { return game().scene() == 0; }, 5s);
        wait(1s);
        return money();
    }

    // The game came back to the copy of the lobby, and set the damaged file aside as it was found.
    void expectComeBack(int had, const fs::path& damagedFile, const std::string& damaged, const char* name,
                        const char* said = "came back to its last good copy") {
        EXPECT_EQ(money(), had) << name;
        EXPECT_EQ(storedInt("diamond"), 321) << name;
        EXPECT_EQ(storedInt("CurrentSession"), 6) << name;
        EXPECT_TRUE(fs::exists(damagedFile) && contentsOf(damagedFile) == damaged) << name;
        EXPECT_THAT(recorded().log, testing::Contains(testing::HasSubstr(said))) << name;
    }

    fs::path store() const { return dataFolder() / "preferences.db"; }
    fs::path log() const { return dataFolder() / "preferences.db-wal"; }
    fs::path copy() const { return dataFolder() / "preferences-copy.db"; }
};

// The lobby's copy took the log into the store, so the log holds only what came after it.
TEST_F(DamagedStore, ALogDamagedAfterAKillCostsOnlyWhatWasPlayedSinceTheLobby) {
    for (const Damage& damage : damages) {
        fs::remove_all(dataFolder());
        std::string damaged;
        betweenRuns = [&] {
            ASSERT_GT(fs::file_size(log()), 0u) << "the lobby saved after its copy";
            damage.to(log());
            damaged = contentsOf(log());
        };
        const int had = std::stoi(killedAfter([&](std::string& note) { note = std::to_string(spinAndLeave()); }));
        EXPECT_EQ(money(), had) << damage.name;
        EXPECT_EQ(storedInt("diamond"), 321) << damage.name;
        EXPECT_EQ(storedInt("CurrentSession"), 6) << damage.name;
        if (const auto& aside = game().store().setAside()) {
            EXPECT_TRUE(contentsOf(aside->string() + "-wal") == damaged) << damage.name;
        }
    }
}

// SQLite reads an empty or missing store as a new one and drops the log beside it.
TEST_F(DamagedStore, AStoreEmptiedOrDeletedAfterAKillSetsItsLogAsideWhole) {
    for (const bool deleted : {false, true}) {
        fs::remove_all(dataFolder());
        std::string held;
        betweenRuns = [&] {
            held = contentsOf(log());
            ASSERT_FALSE(held.empty());
            deleted ? (void)fs::remove(store()) : fs::resize_file(store(), 0);
        };
        const int had = std::stoi(killedAfter([&](std::string& note) { note = std::to_string(spinAndLeave()); }));
        expectComeBack(had, dataFolder() / "damaged-1.db-wal", held, deleted ? "deleted" : "emptied");
        EXPECT_EQ(fs::exists(dataFolder() / "damaged-1.db"), !deleted);
        EXPECT_FALSE(game().store().begunAnew());
    }
}

// After a clean close the store and its copy hold the same; a digest that is not a number is no digest to check.
TEST_F(DamagedStore, ADigestOfAnotherTypeIsDamage) {
    for (const char* digest : {"NULL", "1.5", "'x'", "x'00'"}) {
        fs::remove_all(dataFolder());
        const int had = spinAndLeave();
        const LocalTime now = game().phone().now();
        close();
        runSql(store(), "UPDATE preferences SET value = 2147483647 WHERE key = 'money'; UPDATE saves SET digest = " +
                            std::string(digest));
        const std::string damaged = contentsOf(store());
        launch({.now = now});
        expectComeBack(had, dataFolder() / "damaged-1.db", damaged, digest);
    }
}

// Deleting the store and its copy is how a player starts again; a game that cannot be read is set aside and said to
// be lost.
TEST_F(DamagedStore, AGameThatCannotBeReadIsSetAsideAndSaidToBeLost) {
    fs::remove_all(dataFolder());
    spinAndLeave();
    const LocalTime now = game().phone().now();
    close();
    fs::resize_file(store(), 0);
    fs::resize_file(copy(), 0);
    launch({.now = now});
    EXPECT_EQ(storedInt("CurrentSession"), 0) << "a new game";
    EXPECT_TRUE(game().store().begunAnew());
    for (const char* aside : {"damaged-1.db", "damaged-2.db"}) {
        EXPECT_TRUE(fs::exists(dataFolder() / aside) && fs::file_size(dataFolder() / aside) == 0) << aside;
    }
    EXPECT_THAT(recorded().log, testing::Contains(testing::AllOf(testing::HasSubstr("a new game was begun"),
                                                                 testing::HasSubstr("damaged-2.db"))));
}

// The store holds its last change of screen whole, so that a game whose log and copy are lost after a kill plays on
// from there, and says what it set aside.
TEST_F(DamagedStore, AGameWhoseLogAndCopyAreLostAfterAKillPlaysOnFromItsLastChangeOfScreen) {
    const struct {
        const char* name;
        std::function<void()> damage;
        const char* said;
    } kills[]{
        {"log and copy emptied", [&] { fs::resize_file(log(), 0), fs::resize_file(copy(), 0); },
         "copy of the saved game was damaged"},
        {"garbage log, damaged copy",
         [&] {
             std::ofstream(log(), std::ios::binary | std::ios::trunc) << std::string(10'000, '?');
             fs::resize_file(copy(), 1000);
         },
         "came back to what could still be read"},
    };
    for (const auto& each : kills) {
        fs::remove_all(dataFolder());
        std::string damagedLog;
        betweenRuns = [&] {
            each.damage();
            damagedLog = contentsOf(log());
        };
        const int had = std::stoi(killedAfter([&](std::string& note) { note = std::to_string(spinAndLeave()); }));
        EXPECT_EQ(money(), had) << each.name;
        EXPECT_EQ(storedInt("CurrentSession"), 6) << each.name;
        EXPECT_FALSE(game().store().begunAnew()) << each.name;
        EXPECT_THAT(recorded().log, testing::Contains(testing::HasSubstr(each.said))) << each.name;
        if (!damagedLog.empty()) {
            EXPECT_TRUE(contentsOf(dataFolder() / "damaged-2.db-wal") == damagedLog ||
                        contentsOf(dataFolder() / "damaged-1.db-wal") == damagedLog)
                << each.name;
        }
    }
}

// SQLite makes the index of the log with the mode of the store, so a store once read-only leaves a read-only index.
TEST_F(DamagedStore, AStoreOnceReadOnlyLetsTheGameOnWhenItCanBeWrittenAgain) {
    const int had = spinAndLeave();
    const LocalTime now = game().phone().now();
    close();
    constexpr uid_t player = 65534;  // root may write to anything
    for (const auto& entry : fs::recursive_directory_iterator(dataFolder()))
        chown(entry.path().c_str(), player, player);
    ASSERT_EQ(chown(dataFolder().c_str(), player, player), 0);
    const uid_t user = geteuid();
    ASSERT_TRUE(user != 0 || seteuid(player) == 0);
    chmod(store().c_str(), 0444);
    try {
        launch({.now = now});
        ADD_FAILURE() << "a read-only store was taken";
    } catch (const StoreError& refused) {
        EXPECT_EQ(refused.where, store()) << refused.what();
    }
    ASSERT_TRUE(fs::exists(dataFolder() / "preferences.db-shm"));
    chmod(store().c_str(), 0644);
    try {
        launch({.now = now});
        EXPECT_EQ(money(), had);
        EXPECT_THAT(recorded().log, testing::Contains(testing::HasSubstr("index of the saved game's log")));
    } catch (const StoreError& refused) {
        ADD_FAILURE() << refused.what();
    }
    ASSERT_EQ(seteuid(user), 0);
}

TEST_F(DamagedStore, AStoreDamagedAfterACloseComesBackToItsCopy) {
    const fs::path file = dataFolder() / "preferences.db";
    for (const Damage& damage : damages) {
        fs::remove_all(dataFolder());
        const int had = spinAndLeave();
        const LocalTime now = game().phone().now();
        close();
        ASSERT_FALSE(fs::exists(file.string() + "-wal")) << "a clean close leaves all in the store";
        damage.to(file);
        const std::string damaged = contentsOf(file);
        launch({.now = now});
        expectComeBack(had, dataFolder() / "damaged-1.db", damaged, damage.name);
    }
}

// A debt that play can run up is paid whole; beyond that, the most that play can owe is paid. At the top bet, a stake
// of 5,000: a spin of 27 lines of five wilds (500 each, x100) and 15 free spins, a bonus game of at most 60 picks of at
// most 8 stakes or 4 diamonds, and its double-bonus chest's one card of at most 14 stakes, 74 diamonds or 9 stars.
TEST_F(DamagedStore, AnAbsurdDebtOrChestCountIsCutAtWakeAndBalancesAreKept) {
    const struct {
        const char* key;
        int stored, cut;
        const char* balance;
    } cases[]{
        {"coinsOwed", INT_MAX, 16 * 27 * 500 * 100 + 60 * 8 * 5000 + 14 * 5000, "money"},
        {"coinsOwed", 1000, 1000, "money"},
        {"diamondsOwed", INT_MAX, 60 * 4 + 74, "diamond"},
        {"diamondsOwed", 1000, 60 * 4 + 74, "diamond"},
        {"diamondsOwed", 300, 300, "diamond"},
        {"starsOwed", INT_MAX, 9, "stars"},
        {"starsOwed", 74, 9, "stars"},
        {"starsOwed", 9, 9, "stars"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.key + std::string(" ") + std::to_string(each.stored));
        fs::remove_all(dataFolder());
        launch({.prefs = {{"CurrentSession", 6}, {"money", 5}, {"diamond", 6}, {"stars", 7}, {each.key, each.stored}}});
        wait(1s);
        EXPECT_EQ(storedInt(each.key), 0);
        const int before = std::string_view(each.balance) == "money"     ? 5
                           : std::string_view(each.balance) == "diamond" ? 6
                                                                         : 7;
        EXPECT_EQ(storedInt(each.balance), before + each.cut);
    }
    for (const int saved : {INT_MAX, 1000, 12}) {
        fs::remove_all(dataFolder());
        launch({.prefs = {{"CurrentSession", 10}, {"countChestSaved", saved}, {"money", INT_MAX}}});
        wait(1s);
        EXPECT_EQ(storedInt("countChestSaved"), 11) << saved;
        EXPECT_EQ(money(), INT_MAX) << "a balance is kept as stored";
    }
    for (const int saved : {11, 3}) {
        fs::remove_all(dataFolder());
        launch({.prefs = {{"CurrentSession", 10}, {"countChestSaved", saved}}});
        wait(1s);
        EXPECT_EQ(storedInt("countChestSaved"), saved);
    }
}

// The million chest's prize starts at 100,000 and grows by 25,000, 50,000 and 100,000 each time bubble A, B or C pays.
// Here A paid once and C twice: 100,000 + 25,000 + 200,000.
TEST_F(DamagedStore, TheMillionChestPaysNoMoreThanItsBubblesRaisedIt) {
    constexpr int raised = 325'000;
    for (const int stored : {1'000'000'000, INT_MAX, raised + 1, raised, 150'000}) {
        SCOPED_TRACE(stored);
        fs::remove_all(dataFolder());
        arrive({{"bubbleStatusA", 1}, {"bubbleStatusC", 2}});
        close();
        SqliteStore(dataFolder())
            .save({{"MaxChestDesbloqueado", 4},
                   {"MaxChestMaximum", 10},
                   {"countChestSaved", 9},
                   {"spinPoints", 25},
                   {"OnlyGoToCollect", 0},
                   {"MaxChestCount", stored}});
        launch();
        enterFruits();
        tap("B_Collect");
        collectChest();
        wait(5s);
        EXPECT_EQ(money(), 10000 + std::min(stored, raised));
    }
}

TEST_F(DamagedStore, AMaxChestBeyondItsLastStageIsTheMillionChestOfTenChests) {
    for (const int stage : {5, 1000, INT_MAX}) {
        fs::remove_all(dataFolder());
        launch({.prefs = {{"CurrentSession", 10}, {"MaxChestDesbloqueado", stage}, {"MaxChestMaximum", 3}}});
        wait(1s);
        EXPECT_EQ(storedInt("MaxChestDesbloqueado"), 4) << stage;
        EXPECT_EQ(storedInt("MaxChestMaximum"), 10) << stage;
    }
    launch({.prefs = {{"MaxChestDesbloqueado", 2}, {"MaxChestMaximum", 1000}}});
    wait(1s);
    EXPECT_EQ(storedInt("MaxChestMaximum"), 10) << "or the chests saved could never fill it";
    launch({.prefs = {{"MaxChestDesbloqueado", 2}, {"MaxChestMaximum", 5}}});
    wait(1s);
    EXPECT_EQ(storedInt("MaxChestDesbloqueado"), 2);
    EXPECT_EQ(storedInt("MaxChestMaximum"), 5);
}

}  // namespace
}  // namespace vellorin
