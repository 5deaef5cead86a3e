/*
 * Drives a running game through text commands and checks the JSON line that comes back. The
 * Protocol tests play a small scene from buildBooth: ask hands one line to answer, and what a tap
 * did is read back through prefs or events. The later tests start the playtest program as a
 * process of its own, or build a Driver directly, to check options and repeatability.
 */
#include "playtest/protocol.h"

#include "platform/audio_source.h"
#include "platform/graphics.h"
#include "support/journey.h"
#include "support/process.h"

namespace vellorin {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

// The tap handler stores the control's name under "tapped", so a later "prefs" tells which control
// was really reached. The name is captured by copy because the handler outlives the parameter.
Object& control(Object& parent, const std::string& name, Vec2 at) {
    Object& object = parent.addChild(name);
    object.position = at;
    object.size = {100, 100};
    object.add<Label>().text = name;
    object.add<Button>().onTap([name] { prefs().setString("tapped", name); });
    return object;
}

// Builds one control in the open, one for each way a touch can fail to arrive, and one that a list
// must scroll to. The screen is 1600 by 720 units with its origin in the middle, two units to a
// window pixel.
void buildBooth(Object& root) {
    Button& go = control(root, "Go(1)", {400, 200}).get<Button>()->alsoOnBack();
    go.onTap([&source = root.add<AudioSource>()] {
        source.play(Clip("effects/chat"));
        engine().host().analytics.record({"Went", "where", "far"});
        engine().host().analytics.record({"Plain"});
        device().openUrl("page");
        logLine(formatTime(device().now()));
    });
    control(root, "Hidden", {400, 0}).hide();
    control(root, "Off", {400, -200}).get<Button>()->setInteractable(false);
    // The nameless child is 120 units wide over a control of 100, so it takes touches across the
    // whole face while the label still counts as seen.
    control(root, "Covered", {-400, 0}).addChild().add<Touchable>().object().size = {120, 120};
    control(root, "Outside", {2000, 0});

    Object& window = root.addChild();
    window.size = {200, 200};
    // Clipping keeps "Far down" out of the texts until the list is scrolled, though it is listed
    // as a control from the start.
    window.clips = true;
    Object& content = window.addChild();
    content.size = {200, 1000};
    window.add<ScrollList>().content = content;
    control(content, "Far down", {0, -900});
}

class Protocol : public Journey {
protected:
    Protocol() {
        launch({.size = {800, 360}, .install = [](Engine& booth) { booth.addScene(buildBooth); }});
    }

    std::string ask(std::string_view line) { return answer(game(), line); }
};

TEST_F(Protocol, LookAndTapAgreeOnWhatATouchWouldReach) {
    const std::string seen = R"j({"ok":true,"scene":0,"controls":["Go(1)","Far down"],)j"
                             R"j("texts":["Go(1)","Off","Covered"],"grid":null})j";
    EXPECT_EQ(ask("look"), seen);
    // Looking twice must give the same answer, so looking may not change the game.
    EXPECT_EQ(ask("look"), seen);
    for (const std::string name : {"Hidden", "Off", "Covered", "Outside", "Nothing"}) {
        EXPECT_THAT(ask("tap " + name), StartsWith(R"({"ok":false,"error":)"));
    }
    // The name runs to the end of the line, spaces included, and a trailing carriage return is
    // dropped.
    EXPECT_EQ(ask("tap Far down\r"), R"({"ok":true})");
    EXPECT_EQ(ask("prefs"), R"({"ok":true,"values":{"tapped":"Far down"}})");
}

TEST_F(Protocol, RawInputIsInWindowPixelsAndEventsAreReportedOnce) {
    ask("step 119");
    ask("clock -3600");
    // Pixels count from the top left: 600 is 200 right of the middle and 80 is 100 above it, which
    // doubled gives (400, 200), the centre of "Go(1)".
    ask("touch 600 80");
    EXPECT_EQ(ask("events"), R"({"ok":true,"sounds":["chat"],)"
                             R"("analytics":[{"name":"Went","parameter":"where","value":"far"},{"name":"Plain"}],)"
                             R"("notifications":[],"urls":["page"],"log":["2030-01-01T11:00:02"]})");
    // Reporting empties the lists, so a second request finds no sounds.
    EXPECT_THAT(ask("events"), HasSubstr(R"("sounds":[])"));
    // The back key reaches the same handler through alsoOnBack.
    ask("back");
    EXPECT_THAT(ask("events"), HasSubstr("chat"));
    ask("drag 400 220 400 -500");
    EXPECT_TRUE(hasText("Far down"));
}

TEST_F(Protocol, ABadCommandIsAnsweredAndDoesNothing) {
    const double before = gameTime();
    // Covers missing, extra, negative, overflowing and non-numeric arguments, invalid UTF-8 and a
    // path that cannot be written.
    for (const char* line :
         {"", "dance", "step", "step -1", "step 1x", "step 1 2", "step 99999999999", "touch 1", "touch nan 1",
          "drag 1 2 3", "clock 1e30", "look around", "tap \xff", "service adverts", "shot /no/such/folder/shot.png"}) {
        EXPECT_THAT(ask(line), StartsWith(R"({"ok":false,"error":")")) << line;
    }
    // A line such as "step 1 2" must be refused whole, without first running a frame.
    EXPECT_EQ(gameTime(), before);
}

TEST(PlaytestProgram, StoresItsOptionsAnswersEveryLineAndRefusesBadOptions) {
    const TempFolder data;
    const std::string program = programFolder() / "playtest";
    const auto shot = data.path() / "a shot.png";
    // The text option splits at the first equals sign, so t holds "a=b".
    Process run({program, "--data", data.path(), "--int", "n=-4", "--text", "t=a=b", "--size", "320x180"},
                "oops\nplay 2\nshot " + shot.string() + "\nprefs");
    EXPECT_EQ(run.status(), 0) << run.errors();
    // Four lines go in, the last without a newline, and four answers come out; the unknown "oops"
    // does not end the run.
    EXPECT_EQ(std::ranges::count(run.output(), '\n'), 4);
    EXPECT_THAT(run.output(), testing::AllOf(HasSubstr(R"("n":-4)"), HasSubstr(R"("t":"a=b")")));
    EXPECT_TRUE(std::filesystem::exists(shot));
    EXPECT_EQ(Process({program, "--data", data.path(), "--locale", "fr"}).status(), 2);
}

TEST(PlaytestOptions, LeaveOutTheDebugPanelOnlyWhenAskedTo) {
    const TempFolder data;
    const auto spannerIn = [&](std::vector<std::string_view> arguments) {
        // A returning player, whom no welcome chest keeps from the lobby.
        arguments.insert(arguments.begin(), {"--data", data.path().c_str(), "--int", "CurrentSession=5", "--int",
                                             "Wanda=1", "--text", "MainCharacter=Wanda"});
        Driver game(data.path(), parseOptions(arguments).launch);
        game.step(2);
        return game.engine().find("b_TouchingDebugMode") != nullptr;
    };
    EXPECT_TRUE(spannerIn({}));
    EXPECT_TRUE(spannerIn({"--debug-panel", "yes"}));
    EXPECT_FALSE(spannerIn({"--debug-panel", "no"}));
    EXPECT_THROW(spannerIn({"--debug-panel", "off"}), std::invalid_argument);
}

// The real game under random touches: its state is all that it stored and showed on the way.
std::string playAtRandom(std::uint64_t seed, bool drawing) {
    const TempFolder data;
    Driver game(data.path(), {.seed = seed, .size = {160, 90}});
    // The touches have a fixed seed of their own, so two runs with different game seeds still
    // share one source of choices.
    Random finger(7);
    std::string states;
    for (int turn = 0; turn < 60; ++turn) {
        game.step(30);
        drawing ? game.play() : game.step();
        const auto controls = game.controls();
        if (!controls.empty()) game.tap(controls[finger.next() % controls.size()]);
        states += answer(game, "look") + answer(game, "prefs") + answer(game, "events");
    }
    // The next random number betrays a run that drew more or fewer numbers without showing it.
    return states + std::to_string(game.engine().random().next());
}

TEST(Determinism, OneSeedAndOneListOfTouchesGiveOneGameDrawnOrNot) {
    const std::string first = playAtRandom(5, false);
    EXPECT_TRUE(playAtRandom(5, true) == first);
    // Without a seed that gives a different game, the equality above would prove little.
    EXPECT_FALSE(playAtRandom(6, false) == first);
}

}  // namespace
}  // namespace vellorin
