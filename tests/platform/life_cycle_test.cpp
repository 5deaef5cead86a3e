/*
 * Pins down the order in which the engine calls its objects. Probes write their life-cycle calls
 * into one shared trace, hooks let them change the game in the middle of a call, and a test steps
 * the engine and compares the trace with the expected order. taken() hands the trace over and
 * empties it, so an expectation sees what came since the last one. Further tests follow waits,
 * events, preferences and the copies of the store.
 */
#include "platform/particles.h"
#include "support/engine_test.h"

namespace vellorin {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Trace = std::vector<std::string>;

// Notes each of its steps as "name.step", and runs whatever a test hooks to that step.
class Probe : public Behaviour {
public:
    Probe(Trace& trace, std::string name) : trace_(trace), name_(std::move(name)) {}

    std::map<std::string, Action> hooks;

    void awake() override { note("awake"); }
    void onEnable() override { note("enable"); }
    void start() override { note("start"); }
    void update() override { note("update"); }
    void onDisable() override { note("disable"); }
    void onDestroy() override { note("destroy"); }
    void onContactEnter(Object&) override { note("contact"); }

private:
    // Writes the step down before running its hook, so whatever the hook causes stands after it in
    // the trace. contains() comes first because hooks[step] alone would add an empty entry.
    void note(const std::string& step) {
        trace_.push_back(name_ + "." + step);
        if (hooks.contains(step)) hooks[step]();
    }

    Trace& trace_;
    std::string name_;
};

class LifeCycle : public EngineTest {
protected:
    Probe& probe(const std::string& name) {
        return *spawn([&](Object& object) { object.add<Probe>(trace, name); }, name).get<Probe>();
    }
    Action note(const std::string& what) {
        return [this, what] { trace.push_back(what); };
    }
    Trace taken() { return std::exchange(trace, {}); }

    Trace trace;
};

TEST_F(LifeCycle, NothingWakesUntilAllIsBuiltAndHiddenThingsWaitToBeShown) {
    Object& root = spawn([&](Object& object) {
        object.add<Probe>(trace, "a");
        Object& hidden = object.addChild("Hidden");
        hidden.add<Probe>(trace, "hidden");
        hidden.hide();
        object.addChild().add<Probe>(trace, "b");
        object.addChild().add<Probe>(trace, "off").disable();
        trace.push_back("built");
    });
    // The hidden child is missing here: it wakes when show() is called, at once and without a
    // frame. The disabled one wakes but is neither enabled nor started.
    EXPECT_THAT(taken(), ElementsAre("built", "a.awake", "b.awake", "off.awake", "a.enable", "b.enable"));
    EXPECT_FALSE(engine().readyToShow());
    step();
    EXPECT_THAT(taken(), ElementsAre("a.start", "b.start", "a.update", "b.update"));
    EXPECT_TRUE(engine().readyToShow());
    root.child("Hidden")->show();
    EXPECT_THAT(taken(), ElementsAre("hidden.awake", "hidden.enable"));
}

TEST_F(LifeCycle, AFrameRunsInItsOrderAndCommitsLast) {
    Probe& a = probe("a");
    a.object().size = {100, 100};
    a.object().add<Collider>(Collider::Kind::body);
    a.object().add<Button>().onTap(note("input")).firesOnPress = true;
    spawn([](Object& object) { object.add<Collider>(Collider::Kind::obstacle, 5); });
    tween(a.object()).fadeTo(1, 0s).onComplete(note("tween"));
    a.after(0s, note("wait"));
    engine().post(a, note("service"));
    engine().input().queue({InputEvent::Kind::press});
    a.hooks["destroy"] = [] { prefs().setInt("last", 1); };
    // Destroying a in its start still lets its update, contact, wait and tween run, as objects
    // leave at the end of the frame. The preference set in the destroy hook reaches the store, so
    // writes are stored after that.
    a.hooks["start"] = [&] { a.object().destroy(); };
    taken();
    step();
    EXPECT_THAT(taken(), ElementsAre("input", "service", "a.start", "a.update", "a.contact", "wait", "tween",
                                     "a.disable", "a.destroy"));
    EXPECT_TRUE(store.values.contains("last"));
}

TEST_F(LifeCycle, UpdatesKeepTheOrderOfFirstEnablingWhateverTheySwitch) {
    Probe &a = probe("a"), &b = probe("b"), &c = probe("c");
    step();
    // Switching a off and on must not move it behind b and c. b is disabled by a before its own
    // turn comes, so it has no update in this frame.
    a.object().hide();
    a.object().show();
    a.hooks["update"] = [&] { b.disable(); };
    c.hooks["update"] = [&] { c.object().hide(); };
    taken();
    step();
    EXPECT_THAT(taken(), ElementsAre("a.update", "b.disable", "c.update", "c.disable"));
}

TEST_F(LifeCycle, HandlesReadEmptyOnceTheFrameOfDestructionEnds) {
    Probe& a = probe("a");
    const Ref<Object> child = a.object().addChild("Child");
    const Ref<Probe> handle = a, other = probe("b");
    a.hooks["destroy"] = [&] { other->object().destroy(); };
    EXPECT_EQ(engine().find("a/Child"), child.get());
    child->destroy();
    a.object().destroy();
    // A destroyed object can no longer be found by name, but handles to it hold until the frame
    // ends.
    EXPECT_TRUE(handle && child);
    EXPECT_EQ(engine().find("a"), nullptr);
    step();
    for (int i = 0; i < 8; ++i) probe("heir");  // they take over the freed slots
    EXPECT_FALSE(handle || child || other);
}

TEST_F(LifeCycle, ASceneChangeWaitsForTheEndOfTheFrameAndSparesWhatPersists) {
    Ref<Object> duplicate;
    restart([&](Engine& game) {
        game.addScene([&](Object& root) { root.add<Probe>(trace, "old"); });
        game.addScene([&](Object& root) {
            duplicate = root.addChild();
            root.add<Probe>(trace, "new").hooks["awake"] = [&] { duplicate->destroy(); };
        });
        game.addResource("Kept", [](Object&) {});
    });
    const Ref<Object> kept = engine().load("Kept", engine().persistent());
    // Two scenes were added, 0 and 1, so the request for 2 changes nothing.
    engine().loadScene(2);
    step();
    engine().loadScene(1);
    EXPECT_EQ(engine().sceneIndex(), 0);
    taken();
    step();
    EXPECT_THAT(taken(), ElementsAre("old.update", "old.disable", "old.destroy", "new.awake", "new.enable"));
    EXPECT_EQ(engine().sceneIndex(), 1);
    EXPECT_TRUE(kept);
    EXPECT_FALSE(duplicate);
}

TEST_F(LifeCycle, WaitsEndOnTimeInTheOrderTheyWereStarted) {
    auto& owner = spawn<Behaviour>();
    owner.after(1s, [&] {
        trace.push_back("first");
        owner.after(0s, note("next frame"));
    });
    // Falls due before the first one, but 59 frames make 0.983 s and 60 make 1 s, so both end in
    // the 60th frame and run in the order of starting.
    owner.after(0.995s, note("second"));
    // A disabled behaviour keeps its waits, unlike one hidden through its parent in the next test.
    owner.disable();
    step(59);
    EXPECT_THAT(taken(), IsEmpty());
    step();
    EXPECT_THAT(taken(), ElementsAre("first", "second"));
    step();
    EXPECT_THAT(taken(), ElementsAre("next frame"));
}

TEST_F(LifeCycle, WaitsAreDroppedWithTheirObjectOrWhenCancelled) {
    const std::map<std::string, std::function<void(Behaviour&, Wait)>> endings{
        {"cancelled", [](Behaviour&, Wait wait) { wait.cancel(); }},
        {"all cancelled", [](Behaviour& owner, Wait) { owner.cancelWaits(); }},
        {"destroyed", [](Behaviour& owner, Wait) { owner.object().destroy(); }},
        {"parent hidden and shown",
         [](Behaviour& owner, Wait) {
             owner.object().parent()->hide();
             owner.object().parent()->show();
         }},
    };
    for (const auto& [name, end] : endings) {
        auto& owner = spawn<Behaviour>();
        const Wait wait = owner.after(0.1s, note(name));
        EXPECT_TRUE(wait.pending());
        end(owner, wait);
        // Runs past the 0.1 s of the wait; its name in the trace would tell which ending failed to
        // drop it.
        run(0.2s);
    }
    EXPECT_THAT(trace, IsEmpty());
}

TEST_F(LifeCycle, AHandlerMaySubscribeAndLeaveAndTheDestroyedAreNeverCalled) {
    auto &a = spawn<Behaviour>(), &b = spawn<Behaviour>(), &gone = spawn<Behaviour>();
    Event<> event;
    // The first raise calls a alone: "left" is dropped before its turn, and "late", subscribed
    // during the raise, waits for the second.
    event.subscribe(a, [&] {
        trace.push_back("a");
        event.leave(a);
        event.leave(b);
        event.subscribe(b, note("late"));
    });
    event.subscribe(b, note("left"));
    event.subscribe(gone, note("gone"));
    gone.after(0s, [&] { engine().post(gone, note("answer to the gone")); });
    gone.object().destroy();
    step(2);
    event.raise();
    event.raise();
    EXPECT_THAT(trace, ElementsAre("a", "late"));
}

TEST_F(LifeCycle, AHandlerMayDestroyTheEventsOwnerAndItself) {
    struct Announcer : Behaviour {
        Event<> said;
    };
    const Ref<Announcer> announcer = spawn<Announcer>();
    auto &listener = spawn<Behaviour>(), &other = spawn<Behaviour>();
    announcer->said.subscribe(listener, [&] {
        trace.push_back("listener");
        // Both stay alive until the frame ends, so the raise under way can go on to the other
        // listener.
        announcer->object().destroy();
        listener.object().destroy();
    });
    announcer->said.subscribe(other, note("other"));
    announcer->said.raise();
    step();
    EXPECT_THAT(trace, ElementsAre("listener", "other"));
    EXPECT_FALSE(announcer);
}

TEST_F(LifeCycle, AFrameVisitsOnlyWhatIsEnabledAndParticlesKeepToTheirOwnRandomStream) {
    Object& crowd = spawn([&](Object& object) {
        object.hide();
        for (int i = 0; i < 1000; ++i) object.addChild().add<Probe>(trace, "many");
        object.addChild().add<Particles>(ParticleStyle{.loop = true});
    });
    const Random untouched = engine().random();
    const std::size_t before = engine().scheduler().updating();
    crowd.show();
    run(0.5s);
    // 1001 children are shown but 1000 more are updating: the particles are not among them.
    EXPECT_EQ(engine().scheduler().updating(), before + 1000);
    crowd.hide();
    EXPECT_EQ(engine().scheduler().updating(), before);
    // The copy was taken before the particles ran, so equal next numbers mean that they drew none
    // from the game's stream.
    EXPECT_EQ(engine().random().next(), Random(untouched).next());
}

TEST_F(LifeCycle, ALongFrameCountsAsATenthOfASecond) {
    // 30 s count as 0.1 and -1 as 0, hence 0.1 in total.
    engine().runFrame(30);
    engine().runFrame(-1);
    EXPECT_DOUBLE_EQ(gameTime(), 0.1);
}

TEST_F(LifeCycle, AFramesWritesAreSeenAtOnceAndStoredTogether) {
    prefs().setInt("coins", 5);
    prefs().setString("bought", "hat");
    EXPECT_EQ(prefs().getInt("coins"), 5);
    // A value read as another type gives the default passed in, without converting: 5 is stored as
    // an int, so getFloat returns 2.
    EXPECT_EQ(prefs().getInt("bought", -1), -1);
    EXPECT_EQ(prefs().getFloat("coins", 2), 2);
    EXPECT_THAT(store.values, IsEmpty());
    step();
    // Writing the value that is already there causes no second save.
    prefs().setInt("coins", 5);
    step();
    EXPECT_EQ(store.saves, 1);

    // No frame ends before the restart, so this 0 is lost and the stored 5 comes back.
    prefs().setInt("coins", 0);
    restart();
    EXPECT_EQ(prefs().getInt("coins"), 5);
    EXPECT_EQ(prefs().getString("bought"), "hat");
}

// The copy of what was stored is a player's last resort against a damaged store.
TEST_F(LifeCycle, TheStoreKeepsACopyAfterTheFirstFrameOfARunAndAfterEachSceneChange) {
    restart([](Engine& game) {
        game.addScene([](Object&) {});
        game.addScene([](Object&) {});
    });
    const int copies = store.copies;
    step();
    EXPECT_EQ(store.copies, copies + 1);
    step(3);
    EXPECT_EQ(store.copies, copies + 1);
    engine().loadScene(1);
    step();
    EXPECT_EQ(store.copies, copies + 2);
}

TEST(Clock, OnlyARealMomentInTheOneFormIsRead) {
    // 2028 is a leap year, so one second after the end of 29 February is 1 March. The refused
    // texts include 29 February of 2030, which has no such day, the hour 24 and a trailing Z.
    EXPECT_EQ(formatTime(*parseTime("2028-02-29T23:59:59") + 1s), "2028-03-01T00:00:00");
    for (const char* text : {"", "soon", "2030-02-29T00:00:00", "2030-01-01T24:00:00", "2030-01-01T12:00:00Z"}) {
        EXPECT_FALSE(parseTime(text)) << text;
    }
}

}  // namespace
}  // namespace vellorin
