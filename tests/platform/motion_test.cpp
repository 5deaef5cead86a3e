/*
 * Runs tweens, animations and contacts frame by frame, at sixty steps a second, and compares where
 * things stand with values worked out by hand. The fixture offers one object to move and a counter
 * for callbacks, so a test can tell both the place reached and how often an end or event was
 * announced.
 */
#include "platform/animator.h"
#include "support/engine_test.h"

namespace vellorin {
namespace {

using testing::ElementsAre;

class Motion : public EngineTest {
protected:
    Object& thing = engine().scene().addChild();
    int calls = 0;
    const Action count = [this] { ++calls; };
};

TEST_F(Motion, ATweenReadsItsStartAfterItsDelayAndEndsExactly) {
    tween(thing).moveLocalTo({100.3f, 0}, 1s).ease(Ease::Linear).delay(0.5s).onComplete(count);
    run(0.25s);
    // Moved during the delay, so the tween starts from 50.3: half a second into its run it is at
    // 50.3 + 50 / 2 = 75.3. Hiding does not stop it.
    thing.position.x = 50.3f;
    thing.hide();
    run(0.75s);
    EXPECT_NEAR(thing.position.x, 75.3f, 0.01f);
    step(29);
    EXPECT_EQ(calls, 0);
    step();
    EXPECT_EQ(thing.position.x, 100.3f);
    run(1s);
    EXPECT_EQ(calls, 1);
}

TEST_F(Motion, WorldMovesSeeThroughTheParentAndTurnsGoTheShortWay) {
    thing.position = {40, 10};
    thing.scale = Vec3::all(2);
    thing.rotation.z = 90;
    Object& child = thing.addChild();
    child.rotation.z = 350;
    // In the parent's space the target is (50, 0): the world offset (0, 100) turned back by 90
    // degrees and halved.
    tween(child).moveTo({40, 110}, 1s);
    // From 350 to 10 degrees the short way passes 360 halfway; the long way would be at 180 by
    // then.
    tween(child).rotateLocalTo({0, 0, 10}, 1s).ease(Ease::Linear);
    run(0.5s);
    EXPECT_NEAR(std::remainder(child.rotation.z, 360.f), 0, 0.01f);
    run(0.5s);
    EXPECT_LT(length(child.position.xy() - Vec2{50, 0}), 0.01f);
}

TEST_F(Motion, BlendableTweensAddUpAndPunchesLeaveNoTrace) {
    tween(thing).blendMoveBy({10, 0}, 0.3s);
    tween(thing).blendMoveBy({5, 7}, 0.5s).ease(Ease::OutBack);
    for (int punch = 0; punch < 3; ++punch) {
        tween(thing).punchScale(Vec3::all(0.5f), 0.4s);
        step(2);
        EXPECT_NE(thing.localTransform().right.x, 1);
    }
    run(1s);
    EXPECT_LT(length(thing.position.xy() - Vec2{15, 7}), 0.001f);
    EXPECT_NEAR(thing.localTransform().right.x, 1, 1e-5f);

    tween(thing).punchScale(Vec3::all(0.5f), 1s).onComplete(count);
    tween(thing).fadeTo(0, 1s).ease(Ease::Linear).onComplete(count);
    step(6);
    // After 6 of 60 frames alpha stands at 0.9 and stays there, while the punch is taken back;
    // neither tween calls its end.
    tween(thing).kill();
    run(2s);
    EXPECT_NEAR(thing.localTransform().right.x, 1, 1e-5f);
    EXPECT_NEAR(thing.alpha, 0.9f, 0.001f);
    EXPECT_EQ(calls, 0);
}

TEST_F(Motion, ATweenNeverCallsIntoWhatIsGone) {
    auto& starter = spawn<Behaviour>();
    Object& target = thing.addChild();
    // The first argument is what changes, the second whose life the callbacks depend on. thing
    // still fades to 0 after starter has gone, but nothing is called.
    Tweener(thing, starter).fadeTo(0, 0.2s).onComplete(count);
    Tweener(thing, starter).custom(0.1s, [this](float) { ++calls; }).delay(0.1s);
    Tweener(target, thing).fadeTo(0, 0.2s).onComplete(count);
    starter.object().destroy();
    target.destroy();
    run(1s);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(thing.alpha, 0);
}

TEST(Easing, EveryCurveRunsFromNoneToAllWithoutAJump) {
    for (int index = 0; index <= static_cast<int>(Ease::Flash); ++index) {
        float before = 0;
        for (int percent = 0; percent <= 100; ++percent) {
            const float share = eased(static_cast<Ease>(index), static_cast<float>(percent) / 100);
            // exchange hands back the share of the percent before, so this bounds the jump between
            // neighbours to 0.06.
            ASSERT_NEAR(share, std::exchange(before, share), 0.06f) << "ease " << index << " at " << percent;
        }
        EXPECT_EQ(before, 1);
    }
}

TEST_F(Motion, AnAnimationFollowsItsSpeedAndStartsOverWhenShownAgain) {
    auto& animator = thing.add<Animator>(1s).track(thing.position.x, {{0s, 0}, {1s, 60, Ease::Linear}});
    animator.at(1s).subscribe(thing, count);
    // At 60 units a second, 10 frames at speed 1 give 10, at 0 none and at 2 another 20.
    step(10);
    animator.speed = 0;
    step(10);
    animator.speed = 2;
    step(10);
    EXPECT_NEAR(thing.position.x, 30, 0.01f);
    run(2s);
    EXPECT_EQ(thing.position.x, 60);
    EXPECT_EQ(calls, 1);
    thing.hide();
    thing.show();
    EXPECT_EQ(thing.position.x, 0);
}

TEST_F(Motion, ALoopRaisesEachEventOnceALapEvenWithLongFrames) {
    auto& animator = thing.add<Animator>(0.25s, true);
    for (const Seconds moment : {0.0s, 0.12s, 0.25s}) animator.at(moment).subscribe(thing, count);
    for (int frame = 0; frame < 11; ++frame) engine().runFrame(0.1);
    // 1.1 s make four laps with three events each, and the start of the fifth.
    EXPECT_EQ(calls, 4 * 3 + 1);
}

class Feeler : public Behaviour {
public:
    std::vector<std::string> heard;

    void onContactEnter(Object& other) override { heard.push_back("+" + other.name); }
    void onContactExit(Object& other) override { heard.push_back("-" + other.name); }
};

TEST_F(Motion, BodiesMeetObstaclesOnceOnTheWayInAndOnceOnTheWayOut) {
    Object& wall = spawn([](Object& object) { object.add<Collider>(Collider::Kind::obstacle); }, "wall");
    wall.size = {20, 20};
    spawn([](Object& object) { object.add<Collider>(Collider::Kind::body, 500); }, "other body");
    thing.add<Collider>(Collider::Kind::body, 10);
    const auto& heard = thing.add<Feeler>().heard;

    // The corner at (10, 10) is 11.3 away, more than the radius of 10; from (16, 16) it is 8.5, so
    // contact begins there.
    thing.position = {18, 18};  // the boxes overlap, the circle misses the corner
    step();
    EXPECT_THAT(heard, ElementsAre());
    for (const Vec2 at : {Vec2{16, 16}, {0, 0}, {21, 0}, {19, 0}}) {
        thing.position = at;
        step(2);
    }
    wall.destroy();
    step(2);
    EXPECT_THAT(heard, ElementsAre("+wall", "-wall", "+wall"));
}

}  // namespace
}  // namespace vellorin
