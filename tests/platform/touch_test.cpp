/*
 * Sends presses, moves, wheel turns and keys through the engine's input and checks which buttons
 * note a tap and how far a list scrolls. Events wait in a queue until a step handles them, so what
 * a test puts into one send() falls into one frame. Buttons are 100 wide, so one at x = 0 reaches
 * from -50 to 50.
 */
#include "support/engine_test.h"

namespace vellorin {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Kind = InputEvent::Kind;

class Touch : public EngineTest {
protected:
    static Object& area(Object& parent, Vec2 at, Vec2 size) {
        Object& object = parent.addChild();
        object.position = at;
        object.size = size;
        return object;
    }
    Button& button(Object& parent, const std::string& name, Vec2 at = {}) {
        return area(parent, at, {100, 100}).add<Button>().onTap([this, name] { taps.push_back(name); });
    }
    // Ten buttons of 100 in a window 300 high; "0" is at y = 100.
    ScrollList& list() {
        Object& window = area(scene, {}, {200, 300});
        window.clips = true;
        Object& content = area(window, {}, {200, 1000});
        for (int row = 0; row < 10; ++row) button(content, std::to_string(row), {0, -50.f - 100 * row});
        auto& made = window.add<ScrollList>();
        made.content = content;
        step();
        return made;
    }
    void send(std::initializer_list<InputEvent> events) {
        for (const InputEvent& event : events) engine().input().queue(event);
        step();
    }

    Object& scene = engine().scene();
    std::vector<std::string> taps;
};

TEST_F(Touch, TheTopmostThingTakesItAndBlockersBlock) {
    button(scene, "under");
    Button& over = button(scene, "over", {60, 0});
    touch({20, 0});
    touch({-20, 0});
    over.setInteractable(false);
    // The switched-off button still takes the touch, so "under" beneath it gets none.
    touch({20, 0});
    EXPECT_TRUE(over.object().grey);
    Object& blocker = area(scene, {}, widestView);
    blocker.add<Touchable>();
    touch({-20, 0});
    blocker.hide();
    // At a scale of zero the button cannot be hit, and the next touch goes through to "under".
    over.object().scale = {};
    EXPECT_FALSE(engine().input().reach(over));
    touch({20, 0});
    EXPECT_THAT(taps, ElementsAre("over", "under", "under"));
}

TEST_F(Touch, AButtonSinksWhileHeldAndFiresOnlyIfReleasedOnIt) {
    Object& object = button(scene, "edge").object();
    send({{Kind::press, {49, 0}}});
    EXPECT_LT(object.localTransform().right.x, 1);
    send({{Kind::release, {49, 0}}});
    EXPECT_EQ(taps.size(), 1u);

    send({{Kind::press, {40, 0}}});
    // 60 is past the button's edge at 50, so no tap follows; nor does one after hiding or
    // destroying the button while it is held.
    send({{Kind::release, {60, 0}}});
    send({{Kind::press}});
    object.hide();
    send({{Kind::release}});
    EXPECT_FLOAT_EQ(object.localTransform().right.x, 1);
    object.show();
    send({{Kind::press}});
    object.destroy();
    step();
    send({{Kind::release}});
    EXPECT_EQ(taps.size(), 1u);
}

TEST_F(Touch, TwoTapsWithinAFrameFindTheGameSettledBetweenThem) {
    Button& once = button(scene, "once");
    once.onTap([&] { once.object().destroy(); });
    // Both taps are queued for one frame, but the first destroys the button, so the second must
    // find nothing.
    send({{Kind::press}, {Kind::release}, {Kind::press}, {Kind::release}});
    step(4);
    EXPECT_THAT(taps, ElementsAre("once"));
}

TEST_F(Touch, BackTapsTheTopmostCloserAndPausedInputReachesOnlyTheServices) {
    button(scene, "lower", {-200, 0}).alsoOnBack();
    button(scene, "upper", {200, 0}).alsoOnBack();
    button(scene, "plain");
    pressKey(backKey);
    // Covers "upper" but not "lower", which is the closer that the next back key finds.
    area(scene, {200, 0}, {200, 200}).add<Touchable>();
    pressKey(backKey);

    // From here the scene gets neither key nor touch: "plain" in the middle stays silent, while
    // "sheet", among the services, still answers.
    spawn<InputGate>().object().hide();
    button(engine().services(), "sheet", {0, 200});
    pressKey(backKey);
    touch({});
    touch({0, 200});
    EXPECT_THAT(taps, ElementsAre("upper", "lower", "sheet"));
}

TEST_F(Touch, AListClipsItsButtonsAndScrollsByWheelWithinItsLength) {
    ScrollList& rows = list();
    // Row 3 lies at 100 - 300 = -200, below the window's edge at -150, so this hits nothing.
    touch({0, -200});
    send({{Kind::wheel, {}, 3}});
    EXPECT_EQ(rows.offset(), 0);
    send({{Kind::wheel, {}, -50}});
    // 1000 of rows less 300 of window leave 700 to scroll; row 9 then stands at 100 - 900 + 700 =
    // -100.
    EXPECT_EQ(rows.offset(), 700);
    touch({0, -100});
    rows.reveal(*rows.content->children()[4]);
    touch({});
    EXPECT_THAT(taps, ElementsAre("9", "4"));
}

TEST_F(Touch, ADragScrollsInsteadOfTappingAndGlidesAlikeHoweverOftenTheMouseReports) {
    ScrollList& rows = list();
    const auto flick = [&](int reportsAFrame) {
        rows.scrollTo(0);
        send({{Kind::press, {0, -100}}});
        for (int report = 1; report <= 3 * reportsAFrame; ++report) {
            // However many reports there are, a frame moves 20 and three frames 60. A glide that
            // took its speed from the distance of the last report alone would differ between 1 and
            // 8 reports a frame.
            engine().input().queue({Kind::move, {0, -100 + 20.f * report / reportsAFrame}});
            if (report % reportsAFrame == 0) step();
        }
        EXPECT_NEAR(rows.offset(), 60, 0.01f);
        send({{Kind::release, {0, -40}}});
        run(2s);
        return rows.offset();
    };
    const float glided = flick(1);
    EXPECT_GT(glided, 150);
    EXPECT_NEAR(flick(8), glided, 1);
    EXPECT_THAT(taps, IsEmpty());
}

}  // namespace
}  // namespace vellorin
