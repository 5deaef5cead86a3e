// The real program, in a real window on an X server of its own.
#include <sqlite3.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/desktop/analytics_file.h"
#include "platform/desktop/rolling_file.h"
#include "platform/desktop/simulated_device.h"
#include "support/journey.h"
#include "support/process.h"

namespace vellorin {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::MatchesRegex;

// Runs the built program as a process of its own against a virtual screen, with its data in a
// temporary home. The driver inherited from Journey serves the first test as a rehearsal that
// finds where to click.
class DesktopGame : public Journey {
protected:
    static constexpr Viewport view{};

    void SetUp() override {
        // The server prints its display number followed by a newline, so waiting for the newline
        // keeps stoi from reading half a number.
        ASSERT_TRUE(eventually([&] { return server.output().ends_with('\n'); })) << server.errors();
        display = "DISPLAY=:" + std::to_string(std::stoi(server.output()));
    }

    // The arguments are those of env: -u drops variables that could lead SDL away from the X
    // server, and the rest set the program's surroundings. The caller's setting comes after
    // display, so a setting of DISPLAY= overrides it.
    Process start(const std::string& setting = "SDL_AUDIODRIVER=none", const fs::path& from = programFolder()) {
        return Process({"-u", "WAYLAND_DISPLAY", "-u", "XDG_RUNTIME_DIR", "-u", "SDL_VIDEODRIVER", "-C", "/", display,
                        "LANG=C", "XDG_DATA_HOME=" + home.path().string(), "SDL_DISKAUDIOFILE=" + speakers.string(),
                        setting, from / "vellorin"});
    }

    // xdotool runs its commands in turn, so the sleep gives the game 0.3 s to answer before the
    // call returns.
    void click(Vec2 at) {
        const Vec2 pixel = view.toWindow()(at);
        Process({display, "xdotool", "mousemove", std::to_string(static_cast<int>(pixel.x)),
                 std::to_string(static_cast<int>(pixel.y)), "click", "1", "sleep", "0.3"})
            .status();
    }

    // Looks into the store as an outsider, while the game has it open. "*" is any key.
    bool isStored(const std::string& key) {
        sqlite3* database = nullptr;
        sqlite3_stmt* query = nullptr;
        // A store or table that does not exist yet leaves query null and the answer false, so
        // callers can simply poll. Finalize accepts null.
        sqlite3_open_v2((data / SqliteStore::fileName).c_str(), &database, SQLITE_OPEN_READONLY, nullptr);
        sqlite3_prepare_v2(database, "SELECT 1 FROM preferences WHERE key GLOB ?", -1, &query, nullptr);
        const bool found = query && sqlite3_bind_text(query, 1, key.c_str(), -1, SQLITE_STATIC) == SQLITE_OK &&
                           sqlite3_step(query) == SQLITE_ROW;
        sqlite3_finalize(query);
        sqlite3_close(database);
        return found;
    }

    Process server{{"Xvfb", "-displayfd", "1", "-screen", "0", "1280x720x24", "-nolisten", "tcp", "-noreset"}};
    std::string display;
    // The two paths below are built from home, so it must be declared before them.
    TempFolder home;
    const fs::path data = home.path() / "vellorin";
    const fs::path speakers = home.path() / "speakers.raw";
};

TEST_F(DesktopGame, ClicksTakeAPlayerIntoAMachineAndSpinItAloud) {
    // A rehearsal through the driver finds where each control lies, and which keys only a tap on it leads to.
    const PreferenceMap returningPlayer{{"CurrentSession", 5}, {"Wanda", 1}, {"MainCharacter", "Wanda"}};
    launch({.prefs = returningPlayer});
    // Each control's place, with the keys that appeared only after the tap on it; seeing one in
    // the real store proves that the click arrived.
    std::vector<std::pair<Vec2, std::vector<std::string>>> clicks;
    for (const char* control : {"ClickEnterInTheGame", "B_Spin"}) {
        wait(20s);
        waitFor(control);
        auto& [point, newKeys] = clicks.emplace_back(*game().pointOf(control), std::vector<std::string>{});
        const PreferenceMap before = prefs().all();
        tap(control);
        wait(5s);
        for (const auto& [key, value] : prefs().all()) {
            if (!before.contains(key)) newKeys.push_back(key);
        }
        ASSERT_FALSE(newKeys.empty()) << control;
    }

    // The store is a temporary, so it is gone before the real program opens the same file.
    SqliteStore(data).save(returningPlayer);
    // SDL's disk driver writes the sound to the file named by SDL_DISKAUDIOFILE, here speakers,
    // instead of playing it.
    Process real = start("SDL_AUDIODRIVER=disk");
    for (const auto& [point, newKeys] : clicks) {
        // A click may come before the control is ready, so it is repeated until one of the keys is
        // in the store.
        ASSERT_TRUE(eventually([&] {
            click(point);
            return std::ranges::any_of(newKeys, [&](const std::string& key) { return isStored(key); });
        })) << real.errors();
    }
    EXPECT_EQ(real.stop(), 0) << real.errors();

    std::ifstream heard(speakers);
    EXPECT_TRUE(std::any_of(std::istreambuf_iterator<char>(heard), {}, [](char byte) { return byte != 0; }));
}

TEST_F(DesktopGame, AfterADamagedStoreItStartsAfreshEvenWithoutSoundAndRefusesASecondCopy) {
    fs::create_directories(data);
    std::ofstream(data / SqliteStore::fileName) << std::string(5000, '?');
    Process first = start();
    ASSERT_TRUE(eventually([&] { return fs::exists(data / "damaged-1.db"); })) << first.errors();
    // Any stored key shows that the game has got past the notice and is writing to a fresh store.
    ASSERT_TRUE(eventually([&] {
        click({0, 350});
        return isStored("*");
    }));

    Process second = start();
    EXPECT_EQ(second.status(), 1);
    EXPECT_THAT(second.errors(), HasSubstr("another copy"));
    EXPECT_EQ(first.stop(), 0);
    EXPECT_THAT(first.errors(), HasSubstr("damaged-1.db"));
}

// The next start finds a sound store and nothing to report, so the log has its one chance before the notice.
TEST_F(DesktopGame, AStoreSetAsideIsInTheLogEvenWhenTheWindowIsClosedOnItsNotice) {
    fs::create_directories(data);
    std::ofstream(data / SqliteStore::fileName) << std::string(5000, '?');
    Process closed = start();
    ASSERT_TRUE(eventually([&] { return fs::exists(data / "damaged-1.db"); })) << closed.errors();
    EXPECT_EQ(closed.stop(), 0) << closed.errors();
    EXPECT_FALSE(isStored("*")) << "closed during the notice, before the game began";
    std::ifstream log(data / "log.txt");
    const std::string lines{std::istreambuf_iterator<char>(log), {}};
    EXPECT_THAT(lines, HasSubstr("damaged-1.db"));
}

TEST_F(DesktopGame, WithoutADisplayOrItsAssetsItSaysSoInOneLine) {
    Process blind = start("DISPLAY=");
    EXPECT_EQ(blind.status(), 1);
    EXPECT_THAT(blind.errors(), MatchesRegex("vellorin: [^\n]*no display[^\n]*\n"));

    const TempFolder elsewhere;
    // The program alone is copied, so no assets lie beside it.
    fs::copy_file(programFolder() / "vellorin", elsewhere.path() / "vellorin");
    Process bare = start(display, elsewhere.path());
    EXPECT_EQ(bare.status(), 1);
    EXPECT_THAT(bare.errors(), MatchesRegex("vellorin: [^\n]*missing[^\n]*\n"));
    EXPECT_FALSE(fs::exists(data));
}

TEST(DesktopLog, StaysBoundedAcrossRunsAndKeepsTheLatestLines) {
    const TempFolder folder;
    const fs::path file = folder.path() / "log.txt";
    // Each pass opens the file anew, as a separate run would. The 50 lines come to 340 bytes with
    // their newlines, so staying under 220 means that older ones were dropped.
    for (int run = 0; run < 50; ++run) RollingFile(file, 100).append("run " + std::to_string(run));
    EXPECT_LT(fs::file_size(file) + fs::file_size(file.string() + ".old"), 220u);
    std::string last;
    std::ifstream lines(file);
    for (std::string line; std::getline(lines, line);) last = line;
    EXPECT_EQ(last, "run 49");
}

TEST(DesktopAnalytics, WritesEachEventAsALineOfJsonWhateverItsText) {
    const TempFolder folder;
    const fs::path file = folder.path() / "analytics.jsonl";
    SimulatedDevice clock;
    AnalyticsFile analytics(file, clock);
    analytics.record({"SpinChest"});
    // The quote, the newline and the byte that is not UTF-8 must be escaped or replaced, or the
    // parse below would fail.
    analytics.record({"Compra", "product", "coin1 \"x\"\n\xff"});
    std::vector<nlohmann::json> events;
    std::ifstream lines(file);
    for (std::string line; std::getline(lines, line);) events.push_back(nlohmann::json::parse(line));
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0], nlohmann::json({{"time", "2030-01-01T12:00:00"}, {"name", "SpinChest"}}));
    EXPECT_EQ(events[1]["parameter"], "product");
    // What becomes of the malformed byte is left open, so only the text before it is compared.
    EXPECT_THAT(events[1]["value"].get<std::string>(), testing::StartsWith("coin1 \"x\"\n"));
}

}  // namespace
}  // namespace vellorin
