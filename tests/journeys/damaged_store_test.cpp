// A store damaged on the device, by a full disk or failing storage, costs a player what was played since the last scene
// change, and a damaged store never pays more than play can owe.
#include <climits>
#include <fstream>
#include <random>

#include "support/machine_journey.h"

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

class DamagedStore : public MachineJourney {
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
    void expectComeBack(int had, const fs::path& damagedFile, const std::string& damaged, const char* name) {
        EXPECT_EQ(money(), had) << name;
        EXPECT_EQ(storedInt("diamond"), 321) << name;
        EXPECT_EQ(storedInt("CurrentSession"), 6) << name;
        EXPECT_TRUE(fs::exists(damagedFile) && contentsOf(damagedFile) == damaged) << name;
        EXPECT_THAT(recorded().log, testing::Contains(testing::HasSubstr("came back to its last good copy"))) << name;
    }
};

TEST_F(DamagedStore, ALogDamagedAfterAKillCostsOnlyWhatWasPlayedSinceTheLobby) {
    const fs::path log = dataFolder() / "preferences.db-wal";
    for (const Damage& damage : damages) {
        fs::remove_all(dataFolder());
        std::string damaged;
        betweenRuns = [&] {
            ASSERT_GT(fs::file_size(log), 4096u) << "the profile lies in the log";
            damage.to(log);
            damaged = contentsOf(log);
        };
        const int had = std::stoi(killedAfter([&](std::string& note) { note = std::to_string(spinAndLeave()); }));
        expectComeBack(had, dataFolder() / "damaged-1.db-wal", damaged, damage.name);
    }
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

// A debt that play can run up is paid whole; beyond that, the most that play can owe is paid.
TEST_F(DamagedStore, AnAbsurdDebtOrChestCountIsCutAtWakeAndBalancesAreKept) {
    const struct {
        const char* key;
        int stored, cut;
        const char* balance;
    } cases[]{
        {"coinsOwed", INT_MAX, 140'770'000, "money"},
        {"coinsOwed", 1000, 1000, "money"},
        {"diamondsOwed", INT_MAX, 11'954, "diamond"},
        {"diamondsOwed", 1000, 1000, "diamond"},
        {"starsOwed", INT_MAX, 74, "stars"},
        {"starsOwed", 1000, 74, "stars"},
        {"starsOwed", 74, 74, "stars"},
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
