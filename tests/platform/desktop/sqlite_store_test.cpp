/*
 * Checks that a saved game survives on disk: the tests save values, harm the database, its copy or
 * its log from outside, open a store again and compare what it loads and reports. The fixture
 * leaves a closed store behind, so a test starts from a sound file and a sound copy. Where a
 * process has to die, a test forks one and ends it with SIGKILL, which leaves the log as it was
 * because no destructor runs. Opening judges the files, so the damage must come before the new
 * SqliteStore.
 */
#include "platform/desktop/sqlite_store.h"

#include <gmock/gmock.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <csignal>
#include <fstream>
#include <thread>

#include "playtest/temp_folder.h"

namespace vellorin {
namespace {

namespace fs = std::filesystem;

std::string contentsOf(const fs::path& file) {
    std::ostringstream bytes;
    bytes << std::ifstream(file).rdbuf();
    return bytes.str();
}

using testing::HasSubstr;

// Throws runs the callable itself, so it takes a lambda that opens or saves, and an error with
// another cause fails the match.
auto failsAs(StoreError::Cause cause) {
    return testing::Throws<StoreError>(testing::Field(&StoreError::cause, cause));
}

class Store : public testing::Test {
protected:
    Store() { SqliteStore(folder).save(saved); }

    // Changes the file past SqliteStore, through a connection of its own; the tests call it while
    // no store is open.
    void runSql(const char* sql) {
        sqlite3* database = nullptr;
        sqlite3_open(file.c_str(), &database);
        EXPECT_EQ(sqlite3_exec(database, sql, nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(database);
    }

    // Members are built in the order of declaration, so temp must stay above folder, and folder
    // above file.
    TempFolder temp;
    const fs::path folder = temp.path() / "made" / "here";
    const fs::path file = folder / SqliteStore::fileName;
    // 2.f and "12" must not come back as whole numbers, and the quote in the last key would end a
    // literal in SQL put together by hand. The length 4 counts two bytes of ñ in UTF-8, the zero
    // and the x; without it the string would end at the zero.
    const PreferenceMap saved{{"coins", -7}, {"turbo", 2.f}, {"digits", "12"}, {"it's'; --", std::string("ñ\0x", 4)}};
};

TEST_F(Store, KeepsEachValueWithItsTypeAndLeavesOutWhatFitsNone) {
    // As a store from before the digest, which is taken as it is found: it has no copy yet.
    fs::remove(folder / SqliteStore::copyName);
    // 1 << 40 is past a 32-bit int and 1e300 past a float, and a blob and NULL match no type of a
    // preference, so load() must give the four saved values and no more.
    runSql(
        "INSERT INTO preferences VALUES ('huge', 1 << 40), ('vast', 1e300), ('blob', x'00ff'), ('none', NULL);"
        "ALTER TABLE saves DROP COLUMN digest");
    SqliteStore store(folder);
    EXPECT_EQ(store.load(), saved);
    EXPECT_FALSE(store.setAside());
}

TEST_F(Store, EveryDamagedStoreIsKeptUnderANameOfItsOwnAndTheGameComesBackToItsCopy) {
    // std::ofstream empties the file first, while std::fstream keeps the rest and writes 64 bytes
    // over the start of the second 4096-byte page. The last damage is sound to SQLite, but the
    // table lacks the columns that the store reads.
    const std::vector<std::function<void()>> damages{
        [&] { std::ofstream(file) << std::string(5000, '?'); },
        [&] { fs::resize_file(file, 5000); },
        [&] { std::fstream(file).seekp(4096) << std::string(64, '\xff'); },
        [&] { runSql("DROP TABLE preferences; CREATE TABLE preferences (other)"); },
    };
    // Maps the name of a set-aside file to its bytes. A name used twice would leave fewer entries
    // than damages, and comparing after the loop also shows a file that a later round overwrote.
    std::map<fs::path, std::string> kept;
    for (const auto& damage : damages) {
        damage();
        const std::string damaged = contentsOf(file);
        SqliteStore store(folder);
        ASSERT_TRUE(store.setAside()) << "damage " << kept.size();
        EXPECT_TRUE(store.restored());
        kept[*store.setAside()] = damaged;
        // The next round damages the store restored here, so coming back must not use up the copy.
        EXPECT_EQ(store.load(), saved);
    }
    EXPECT_EQ(kept.size(), damages.size());
    for (const auto& [name, damaged] : kept) EXPECT_TRUE(contentsOf(name) == damaged) << name;
}

// SQLite's own check reads the structure of the file and not the values in it.
TEST_F(Store, AValueChangedOnDiskIsFoundByTheDigestInTheStoreAndInTheCopy) {
    SqliteStore(folder).save({{"coins", 123456789}});
    const auto changeTheValue = [](const fs::path& damaged) {
        std::string bytes = contentsOf(damaged);
        const std::string number{'\x07', '\x5b', '\xcd', '\x15'};  // 123456789, as SQLite writes it
        ASSERT_NE(bytes.find(number), std::string::npos);
        // Turns the last byte from 0x15 to 0x55, so 123456789 becomes 123456853: still a valid
        // number of the same length, in pages that stay well formed.
        bytes[bytes.find(number) + 3] ^= 0x40;
        std::ofstream(damaged, std::ios::binary | std::ios::trunc) << bytes;
    };
    changeTheValue(file);
    {
        SqliteStore store(folder);
        ASSERT_TRUE(store.setAside());
        EXPECT_TRUE(store.restored());
        EXPECT_EQ(store.load().at("coins"), Preference(123456789));
    }
    // Now the store is sound and its copy is not, so the store stays in use and the copy alone is
    // set aside.
    changeTheValue(folder / SqliteStore::copyName);
    SqliteStore store(folder);
    EXPECT_FALSE(store.setAside());
    EXPECT_TRUE(store.copySetAside());
    EXPECT_EQ(store.load().at("coins"), Preference(123456789));
}

TEST_F(Store, AStoreFromBeforeTheDigestIsTakenAsItIsAndGetsOne) {
    fs::remove(folder / SqliteStore::copyName);
    runSql("ALTER TABLE saves DROP COLUMN digest; UPDATE preferences SET value = 8 WHERE key = 'coins'");
    PreferenceMap changed = saved;
    changed["coins"] = 8;
    EXPECT_EQ(SqliteStore(folder).load(), changed);
    // This change comes after the digest exists, so 9 is refused. The copy was removed at the
    // start, so coming back to 8 shows that the opening before made a new one.
    runSql("UPDATE preferences SET value = 9 WHERE key = 'coins'");
    SqliteStore store(folder);
    EXPECT_TRUE(store.setAside());
    EXPECT_EQ(store.load(), changed);
}

// A copy takes the log into the store, so that a log cut or emptied after a kill costs only what came after the copy.
// Damage in the log that hides a whole later save from SQLite is set aside.
TEST_F(Store, ALogCutOrDamagedAfterAKillCostsOnlyWhatCameAfterTheCopy) {
    // A log of 0 bytes, or of its 32-byte header alone, looks like one without saves and is no
    // damage. Byte 100 lies in the page of the first frame, past 32 + 24 bytes of headers, and
    // byte 9 in the header of the log.
    const struct {
        const char* name;
        std::function<void(const fs::path&)> damage;
        bool setAside;
    } damages[]{
        {"cut", [](const fs::path& log) { fs::resize_file(log, 32); }, false},
        {"emptied", [](const fs::path& log) { fs::resize_file(log, 0); }, false},
        {"flipped", [](const fs::path& log) { std::fstream(log, std::ios::in | std::ios::out).seekp(100) << "\x5a"; },
         true},
        {"header flipped",
         [](const fs::path& log) { std::fstream(log, std::ios::in | std::ios::out).seekp(9) << "\x5a"; }, true},
        {"garbage", [](const fs::path& log) { std::ofstream(log, std::ios::trunc) << std::string(20, '?'); }, true},
    };
    const fs::path log = file.string() + "-wal";
    for (int round = 0; const auto& [name, damage, setAside] : damages) {
        const PreferenceMap copied{{"coins", ++round}};
        const pid_t victim = fork();
        if (victim == 0) {
            SqliteStore store(folder);
            store.save(copied);
            store.keepCopy();
            store.save({{"coins", 1000}, {"long", std::string(10'000, 'x')}});
            std::raise(SIGKILL);
        }
        // The child must be gone before its log is touched, or it could still be writing and
        // holding the store.
        waitpid(victim, nullptr, 0);
        damage(log);
        const std::string damaged = contentsOf(log);
        SqliteStore store(folder);
        EXPECT_EQ(store.load().at("coins"), copied.at("coins")) << name;
        ASSERT_EQ(store.setAside().has_value(), setAside) << name;
        if (!setAside) continue;
        EXPECT_TRUE(store.restored()) << name;
        EXPECT_TRUE(contentsOf(store.setAside()->string() + "-wal") == damaged) << name;
        EXPECT_THAT(store.report(), HasSubstr("came back to its last good copy")) << name;
    }
}

// Saves after the copy lie in the log alone; damage in a frame of it hides the later ones from SQLite.
TEST_F(Store, ALogDamagedAfterTheCopyIsSetAsideAndTheGameComesBackToTheNewerOfTheCopyAndWhatCanBeRead) {
    const fs::path log = file.string() + "-wal";
    constexpr int copiedAt = 10;
    for (const bool inTheFirstFrame : {false, true}) {
        const pid_t victim = fork();
        if (victim == 0) {
            SqliteStore store(folder);
            for (int coins = 1; coins <= 20; ++coins) {
                store.save({{"coins", coins}});
                if (coins == copiedAt) store.keepCopy();
            }
            std::raise(SIGKILL);
        }
        waitpid(victim, nullptr, 0);
        constexpr std::size_t frame = 24 + 4096;
        const std::size_t frames = (fs::file_size(log) - 32) / frame;
        // The division comes first and drops the remainder, so the product is the start of a
        // frame. With 20 frames the byte is 32 + 10 * 4120 + 24 + 100 = 41356; in the first frame
        // it is 156.
        const std::size_t at = 32 + (inTheFirstFrame ? 0 : frames / 2 * frame) + 24 + 100;
        std::fstream(log, std::ios::in | std::ios::out | std::ios::binary).seekp(at) << "\x5a";
        const std::string damaged = contentsOf(log);
        SqliteStore store(folder);
        ASSERT_TRUE(store.setAside()) << inTheFirstFrame;
        EXPECT_TRUE(store.logDamaged());
        // SQLite chains the checksums of the frames, so reading ends at the first bad one. Damage
        // in the first frame leaves the 10 of the copy; damage halfway leaves a number from 11 to
        // 19.
        const int coins = std::get<int>(store.load().at("coins"));
        if (inTheFirstFrame) {
            EXPECT_TRUE(store.restored());
            EXPECT_EQ(coins, copiedAt);
        } else {
            EXPECT_TRUE(store.readBack());
            EXPECT_GT(coins, copiedAt);
            EXPECT_LT(coins, 20);
        }
        EXPECT_TRUE(contentsOf(store.setAside()->string() + "-wal") == damaged) << inTheFirstFrame;
        EXPECT_THAT(store.report(), HasSubstr("log of the saved game was damaged")) << inTheFirstFrame;
    }
}

// From one change of screen to the next the log holds only what came between them, and at a close nothing.
TEST_F(Store, ACopyTakesTheLogIntoTheStore) {
    const fs::path log = file.string() + "-wal";
    SqliteStore store(folder);
    for (int round = 0; round < 50; ++round) {
        for (int frame = 0; frame < 10; ++frame) store.save({{"coins", round * 10 + frame}});
        ASSERT_TRUE(store.keepCopy());
        EXPECT_EQ(fs::file_size(log), 0u) << round;
    }
}

// A kill in the middle of a write tears only the frame that it was writing.
TEST_F(Store, ATornLastSaveIsNoDamage) {
    const pid_t victim = fork();
    if (victim == 0) {
        SqliteStore store(folder);
        store.save({{"coins", 1}});
        store.keepCopy();
        store.save({{"coins", 2}});
        store.save({{"coins", 3}, {"long", std::string(20'000, 'x')}});
        std::raise(SIGKILL);
    }
    waitpid(victim, nullptr, 0);
    const fs::path log = file.string() + "-wal";
    // 3000 bytes are less than one frame of 4120, so the cut tears the last frame of the third
    // save. Without its commit frame that whole save does not count, and 2 is the latest value.
    fs::resize_file(log, fs::file_size(log) - 3000);
    SqliteStore store(folder);
    EXPECT_FALSE(store.setAside());
    EXPECT_EQ(store.load().at("coins"), Preference(2));
    EXPECT_EQ(store.report(), "");
}

TEST_F(Store, ADamagedCopyIsSetAsideAndASoundStoreKeepsAnother) {
    SqliteStore(folder).save({{"coins", 5}});
    const fs::path copy = folder / SqliteStore::copyName;
    fs::resize_file(copy, 1000);
    {
        SqliteStore store(folder);
        EXPECT_FALSE(store.setAside());
        ASSERT_TRUE(store.copySetAside());
        EXPECT_EQ(fs::file_size(*store.copySetAside()), 1000);
    }
    // Coming back to 5 now needs the copy that the opening above made anew.
    std::ofstream(file) << std::string(5000, '?');
    SqliteStore store(folder);
    EXPECT_TRUE(store.restored());
    EXPECT_EQ(store.load().at("coins"), Preference(5));
}

TEST_F(Store, ASecondCopyIsRefusedAndTheFirstGoesOn) {
    SqliteStore first(folder);
    EXPECT_THAT([&] { SqliteStore second(folder); }, failsAs(StoreError::Cause::inUse));
    first.save({{"coins", 1}});
    EXPECT_EQ(first.load().at("coins"), Preference(1));
}

TEST_F(Store, AFullDiskStoresNothingOfTheFrameAndHarmsNothing) {
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // With SIGXFSZ ignored, a write past the limit fails with an error instead of ending the
    // process. The hard limit stays as it is, so the soft one can be raised again without
    // privileges.
    const auto withRoomFor = [&](rlim_t bytes, const std::function<void()>& write) {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit tight{bytes, usual.rlim_max};
        setrlimit(RLIMIT_FSIZE, &tight);
        const bool refused = testing::Value(write, failsAs(StoreError::Cause::unwritable));
        setrlimit(RLIMIT_FSIZE, &usual);
        EXPECT_TRUE(refused) << "with room for " << bytes;
    };
    withRoomFor(0, [&] { SqliteStore store(folder); });
    withRoomFor(50'000, [&] { SqliteStore(folder).save({{"coins", 1}, {"long", std::string(100'000, 'x')}}); });
    EXPECT_EQ(SqliteStore(folder).load(), saved);
    // Nor does a copy that does not fit.
    {
        SqliteStore store(folder);
        store.save({{"long", std::string(100'000, 'x')}});
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit tight{50'000, usual.rlim_max};
        setrlimit(RLIMIT_FSIZE, &tight);
        EXPECT_FALSE(store.keepCopy());
        setrlimit(RLIMIT_FSIZE, &usual);
    }
    std::ofstream(file) << std::string(5000, '?');
    // The four saved values and "long" make five, so the refused copy has cost nothing.
    EXPECT_EQ(SqliteStore(folder).load().size(), saved.size() + 1);
}

TEST_F(Store, AReadOnlyStoreIsRefusedBeforePlayBegins) {
    // The other user has to pass through the temporary folder, or the refusal would come from the
    // folder and not from the file.
    fs::permissions(temp.path(), fs::perms::others_exec, fs::perm_options::add);
    fs::permissions(file, fs::perms::owner_read | fs::perms::others_read);
    const uid_t user = geteuid();
    ASSERT_TRUE(user != 0 || seteuid(65534) == 0);  // root may write to anything
    EXPECT_THAT([&] { SqliteStore store(folder); }, failsAs(StoreError::Cause::unwritable));
    ASSERT_EQ(seteuid(user), 0);
    EXPECT_FALSE(fs::exists(folder / "damaged-1.db"));
}

TEST_F(Store, KilledAtAnyInstantItHoldsOneWholeFrame) {
    // The 20 keys share one number, so a mixture of two saves would show.
    const auto frame = [](int number) {
        PreferenceMap values;
        for (int key = 0; key < 20; ++key) values["frame" + std::to_string(key)] = std::to_string(number);
        return values;
    };
    for (int round = 0; round < 20; ++round) {
        int begun[2];
        ASSERT_EQ(pipe(begun), 0);
        const pid_t writer = fork();
        if (writer == 0) {
            SqliteStore store(folder);
            store.save(frame(0));
            close(begun[1]);
            for (int number = 1;; ++number) store.save(frame(number));
        }
        // read() comes back with 0 once both processes have closed the writing end. Left open
        // here, it would block for ever.
        close(begun[1]);
        char nothing = 0;
        ASSERT_EQ(read(begun[0], &nothing, 1), 0);
        close(begun[0]);
        // Waits from 0 to 19 * 731 = 13889 microseconds, so the kills fall at different points of
        // the writing.
        std::this_thread::sleep_for(std::chrono::microseconds(round * 731));
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);

        const PreferenceMap found = SqliteStore(folder).load();
        PreferenceMap whole = frame(std::stoi(std::get<std::string>(found.at("frame0"))));
        whole.insert(saved.begin(), saved.end());
        ASSERT_EQ(found, whole);
    }
}

}  // namespace
}  // namespace vellorin
