/*
 * Runs presentation behaviours one at a time and checks what they do to their objects over
 * simulated time. A test spawns a behaviour, often setting its fields in a callback before it
 * starts, then advances frames of a sixtieth of a second and looks at activity, alpha, position or
 * colour. Waits are measured by counting frames until a condition holds and compared through a
 * tolerance. Many effects end by hiding their object, so hiding is the usual sign of completion,
 * and showing the object again is the usual way to replay.
 */
#include <cmath>

#include "presentation/color_effects.h"
#include "presentation/effect_button_cant.h"
#include "presentation/effect_manager_2d.h"
#include "presentation/effect_particle.h"
#include "presentation/enter_and_exit_effect.h"
#include "presentation/fade_in.h"
#include "presentation/follow_way.h"
#include "presentation/movers.h"
#include "presentation/random_cards.h"
#include "presentation/sequencers.h"
#include "presentation/swip_detection.h"
#include "presentation/transition_manager.h"
#include "presentation/use_giroscope.h"
#include "support/profile_test.h"

namespace vellorin {
namespace {

using testing::ElementsAre;
using testing::FloatNear;

// The margin of 0.06 s is a little over three frames at sixty a second, which absorbs the frame on
// which an effect starts or ends.
auto about(float seconds) {
    return FloatNear(seconds, 0.06f);
}

class EffectsTest : public ProfileTest {
protected:
    // Seconds until `done`, or 30 if it never comes.
    float timeUntil(const std::function<bool()>& done) {
        int frames = 0;
        // The condition is asked before the first frame, so one that already holds takes 0
        // seconds. The limit of 1800 frames turns an effect that never ends into a failed
        // comparison instead of a hang.
        for (; !done() && frames < 30 * 60; ++frames) step();
        return static_cast<float>(frames) / 60;
    }
    float timeUntilHidden(const Behaviour& effect) {
        return timeUntil([&] { return !effect.object().activeSelf(); });
    }

    Object& marker(Vec3 at = {}, bool shown = true) {
        Object& added = engine().scene().addChild();
        added.position = at;
        added.setActive(shown);
        return added;
    }

    // No frame passes between the two calls, so the behaviour is disabled and enabled again
    // without any time going by.
    static void reshow(const Behaviour& effect) {
        effect.object().hide();
        effect.object().show();
    }
};

TEST_F(EffectsTest, ARefusalFlashesAtMostOnceInSevenTenthsOfASecond) {
    Object& overlay = marker();
    auto& refusal = spawn<EffectButtonCant>([&](auto& built) { built.imageEffectNoHay = overlay; });
    step();
    // Asks for a flash and looks 0.3 s later, so a call to this also moves time on by 0.3 s.
    const auto flashes = [&] {
        refusal.b_ShootEffect();
        run(0.3s);
        return overlay.alpha == 1;
    };
    EXPECT_TRUE(flashes());
    // The second request comes 0.4 s after the first and is ignored, and the third comes at 0.8 s,
    // past the 0.7 s limit.
    run(0.1s);
    EXPECT_FALSE(flashes());
    EXPECT_EQ(overlay.alpha, 0);
    run(0.1s);
    EXPECT_TRUE(flashes());
    run(0.1s);
    // The next request is again just 0.4 s after an accepted one, but showing the object anew has
    // cleared the wait.
    reshow(refusal);
    EXPECT_TRUE(flashes());
}

TEST_F(EffectsTest, ABannerComesFromItsSideAndLeavesEitherWay) {
    const std::pair<transition, Vec3> sides[] = {{transition::InUp, {0, 100}},
                                                 {transition::InDown, {0, -100}},
                                                 {transition::InLeft, {-100, 0}},
                                                 {transition::InRight, {100, 0}}};
    for (const auto& [side, waitingPlace] : sides) {
        auto& banner = spawn<TransitionManager>();
        banner.currentTransition = side;
        // When this is true the banner goes back to the side it came from; the one from the right
        // is made to leave by the left instead.
        banner.seVaPorDondevino = side != transition::InRight;
        const Object& object = banner.object();
        // The banner takes its waiting place and hides on its first frame, so its side has to be
        // set before that.
        step();
        EXPECT_FALSE(object.activeSelf());
        EXPECT_EQ(object.position, waitingPlace);
        banner.ActiveTransitionIn();
        EXPECT_THAT(timeUntil([&] { return object.alpha == 1; }), about(0.3f));
        // Counted from the moment the fade was complete, so the whole slide takes about 1 s.
        EXPECT_THAT(timeUntil([&] { return object.position == Vec3{}; }), about(0.7f));
        banner.ActiveTransitionOut();
        EXPECT_THAT(timeUntilHidden(banner), about(0.5f));
        // For the banner from the right this gives (100, 0) times -1, which is (-100, 0).
        EXPECT_EQ(object.position, waitingPlace * (banner.seVaPorDondevino ? 1.f : -1.f));
    }
}

TEST_F(EffectsTest, AnExitUnderWayDoesNotHideWhatHasEnteredAgain) {
    auto& banner = spawn<TransitionManager>();
    auto& popUp = spawn<EnterAndExitEffect>();
    banner.ActiveTransitionIn();
    run(1s);
    banner.ActiveTransitionOut();
    popUp.DisableEffect();
    // Both exits are cut short here, as they need about 0.5 s and 0.8 s. The 2 s run further down
    // outlasts them, so a leftover exit would have hidden its object by the time of the checks.
    run(0.2s);
    banner.ActiveTransitionIn();
    reshow(popUp);
    run(2s);
    for (const Object* object : {&banner.object(), &popUp.object()}) {
        EXPECT_TRUE(object->activeSelf());
        EXPECT_EQ(object->alpha, 1);
        EXPECT_EQ(object->position, Vec3{});
    }
}

TEST_F(EffectsTest, APopUpEntersFromItsOffsetEveryTimeAndHasTwoExits) {
    // The position is set before the effect starts, which makes (5, 7) the place where it comes to
    // rest.
    auto& popUp = spawn<EnterAndExitEffect>([](auto& built) { built.object().position = {5, 7}; });
    int entries = 0;
    popUp.finishEvent.subscribe(popUp, [&] { ++entries; });
    EXPECT_THAT(timeUntil([&] { return entries == 1; }), about(0.3f));
    popUp.DisableEffect();
    EXPECT_THAT(timeUntilHidden(popUp), about(0.8f));
    popUp.object().show();
    // The entry starts 100 units to the right of the resting place, 5 + 100 = 105, and not from
    // wherever the last exit left the object.
    EXPECT_EQ(popUp.object().position, Vec3(105, 7));
    run(0.3s);
    popUp.B_FadeOutAndOffGameObject();
    EXPECT_THAT(timeUntilHidden(popUp), about(0.15f));
}

TEST_F(EffectsTest, AFadeOutLeavesItsObjectWholeAndCanBePlayedAgain) {
    auto& fade = spawn<FadeIn>([](auto& built) { built.fadeOut = true; });
    // Hiding hangs on the finish event, so the alpha checked below is the one the fade leaves
    // behind: full again, ready for the next showing.
    fade.finishEvent.subscribe(fade.object(), &Object::hide);
    for (int time = 0; time < 2; ++time) {
        EXPECT_THAT(timeUntilHidden(fade), about(0.3f));
        EXPECT_EQ(fade.object().alpha, 1);
        fade.object().show();
        fade.enable();
    }
}

TEST_F(EffectsTest, EachBigWinHasItsScheduleOfLightning) {
    using Strikes = std::vector<std::pair<int, int>>;  // half-seconds, bolt
    // Pairs a method with the strikes expected of it. For example {3, 2} means that bolt 2 lights
    // up in the third half-second.
    const std::pair<void (EffectParticle::*)(), Strikes> schedules[] = {
        {&EffectParticle::ShotEffectFantastic, {{1, 1}, {3, 2}}},
        {&EffectParticle::ShotEffectAwasome, {{1, 0}, {2, 1}, {3, 2}}},
        {&EffectParticle::ShotEffectHugeWin, {{1, 0}, {1, 1}, {1, 2}, {4, 0}, {4, 1}, {4, 2}}},
    };
    auto& effects = spawn<EffectParticle>();
    effects.efectElectricBigWin = {marker({}, false), marker({}, false), marker({}, false)};
    for (const auto& [shoot, expected] : schedules) {
        (effects.*shoot)();
        // Shifts the samples to 0.6, 1.1, 1.6 s and so on, so that a strike due on a half-second
        // has clearly happened when it is looked for.
        run(0.1s);
        Strikes seen;
        for (int half = 1; half <= 5; ++half) {
            run(0.5s);
            for (int bolt = 0; bolt < 3; ++bolt) {
                if (effects.efectElectricBigWin[bolt]->activeSelf()) seen.emplace_back(half, bolt);
                // A bolt is put out once noted, so it is counted once a strike and can be noted
                // again if it returns, as all three do in the last schedule.
                effects.efectElectricBigWin[bolt]->hide();
            }
        }
        EXPECT_EQ(seen, expected);
    }
}

TEST_F(EffectsTest, BurstsLandOnTheirCellAndUnknownOnesDoNothing) {
    // The loaded scene decides which sounds can be played, so a slot machine is entered before the
    // bursts.
    enter(TheScene::SceneFruitSlot01);
    auto& effects = spawn<EffectParticle>([](auto& built) { built.object().position = {50, 50}; });
    effects.particleListPowerUp.assign(3, [](Object&) {});
    // With three entries in the list, -1 and 3 lie just outside it and must add no burst and no
    // sound.
    for (int number = -1; number <= 3; ++number) effects.ActiveParticlePowerUp(marker({8, 9}), number);
    ASSERT_EQ(effects.object().children().size(), 3u);
    // The parent stands at (50, 50), so this holds only if the burst is placed in world terms and
    // not relative to its parent.
    EXPECT_EQ(effects.object().children()[0]->worldPosition(), Vec3(8, 9));
    EXPECT_THAT(recorded.sounds, ElementsAre("light02", "skill03"));
}

TEST_F(EffectsTest, PairsOfBurstsComeASecondApartAtTheirPoints) {
    auto& effects = spawn<EffectParticle>([&](auto& built) {
        built.particleList = {[](Object&) {}};
        built.refePosition1 = {marker({1, 0}), marker({2, 0})};
        built.refePosition2 = {marker({3, 0}), marker({4, 0})};
        // Two rounds, each taking the point of the same index from both lists: 1 and 3 first, then
        // 2 and 4 a second later. The 3 s run would reveal a third round.
        built.countEffect = 2;
    });
    const auto places = [&] {
        std::vector<float> found;
        for (const auto& burst : effects.object().children()) found.push_back(burst->position.x);
        return found;
    };
    effects.ActiveEffect(Particle::hit_light);
    run(0.9s);
    EXPECT_THAT(places(), ElementsAre(1, 3));
    run(3s);
    EXPECT_THAT(places(), ElementsAre(1, 3, 2, 4));
}

TEST_F(EffectsTest, AnInterfaceEffectMovesAtOnceAndShowsAfterItsDelay) {
    auto& manager = spawn<EffectManager2D>();
    Object& pearl = marker({}, false);
    manager.effects = {marker(), pearl};
    manager.ActiveEfect(1, {3, 4}, 1.5s);
    // There is no tenth effect, so this request is ignored.
    manager.ActiveEfect(9, {}, 0s);
    // No frame has run yet, so the move happens within the call and the delay holds back just the
    // showing.
    EXPECT_EQ(pearl.position, Vec3(3, 4));
    EXPECT_THAT(timeUntil([&] { return pearl.activeSelf(); }), about(1.5f));
    manager.B_ForceDesactive();
    EXPECT_FALSE(pearl.activeSelf());
}

TEST_F(EffectsTest, ADrainTakesTwoSecondsAtEveryShowing) {
    // The word template is required because the type of built is deduced, and add would otherwise
    // be read as a value compared with Image.
    auto& drain = spawn<EffectImageSimple>([](auto& built) { built.object().template add<Image>(); });
    drain.onlyUp = true;
    EXPECT_THAT(timeUntilHidden(drain), about(2));
    drain.object().show();
    EXPECT_THAT(timeUntilHidden(drain), about(2));
}

TEST_F(EffectsTest, ColourStepsShowTheNextObjectWithTheFifthAndStartOver) {
    auto& steps = spawn<SpriteAlphaIn>([](SpriteAlphaIn& built) { built.object().add<Image>(); });
    // At this rate a step takes 1 / 10.5, about 0.095 s, so the fifth colour comes at about 0.48 s
    // and the seventh at about 0.67 s.
    steps.velocity = 10.5f;
    steps.endColor.assign(7, Color{});
    steps.next = marker({}, false);
    for (int showing = 0; showing < 2; ++showing) {
        EXPECT_THAT(timeUntil([&] { return steps.next->activeSelf(); }), about(0.5f));
        EXPECT_THAT(timeUntilHidden(steps), about(0.2f));
        // Hidden again by hand, or the second showing would find it active and measure no wait.
        steps.next->hide();
        steps.object().show();
    }
    // About three steps in, so a count that was kept across the hiding would bring the next object
    // too early.
    run(0.3s);
    steps.object().hide();
    steps.object().show();
    EXPECT_THAT(timeUntil([&] { return steps.next->activeSelf(); }), about(0.5f)) << "shown again halfway";
    EXPECT_THAT(timeUntilHidden(steps), about(0.2f));
    steps.object().show();
    // With no next object the steps still run, but the object stays on the screen.
    steps.next = nullptr;
    run(2s);
    EXPECT_TRUE(steps.object().activeSelf());
}

TEST_F(EffectsTest, AMoverReadsItsTargetAfterTheWaitAndJumpsBackAfterItsSteps) {
    auto& mover = spawn<SimpleMove>([](auto& built) { built.waitingBeforeStart = 1s; });
    std::optional<Vec3> arrivedAt;
    mover.reset = true;
    // The event fires on arrival, before the jump back that reset asks for, so the two positions
    // differ.
    mover.finishEvent.subscribe(mover, [&] { arrivedAt = mover.object().position; });
    run(0.5s);
    // The target is given halfway through the wait. Of the 0.8 s that follow, 0.5 s are left of
    // the wait and about 0.3 s are the move.
    mover.targetMove = marker({40, 0});
    EXPECT_THAT(timeUntil([&] { return arrivedAt.has_value(); }), about(0.8f));
    EXPECT_EQ(arrivedAt, Vec3(40, 0));
    EXPECT_EQ(mover.object().position, Vec3{});
}

TEST_F(EffectsTest, ASwingTurnsBackAtEitherEndUntilItIsDisabled) {
    auto& swing = spawn<SimpleMoveRightToLeft>([](auto& built) {
        built.positionFinalRight.z = -10;
        built.postionFinalLeft.z = 20;
        built.timeMove = 1s;
    });
    const float& angle = swing.object().rotation.z;
    for (const float end : {20.f, -10.f, 20.f}) {
        run(1s);
        EXPECT_NEAR(angle, end, 1);
    }
    // The swing has just reached 20 and would head for -10 next; enabling it again starts it over
    // towards 20.
    swing.disable();
    swing.enable();
    run(1s);
    EXPECT_NEAR(angle, 20, 1);
}

TEST_F(EffectsTest, ARockingGoesFirstToTheOppositeOfItsDirection) {
    // A direction of 30 leads to -30 first and to 30 ten seconds later.
    auto& rocking = spawn<SimpleRotationEffect>([](auto& built) { built.direction.z = 30; });
    for (const float end : {-30.f, 30.f}) {
        run(10s);
        EXPECT_NEAR(rocking.object().rotation.z, end, 1);
    }
}

TEST_F(EffectsTest, LabelsPulseInStepOrOnceOnRequest) {
    const Color from = rgb(0x000000), to = rgb(0xff0000);
    const auto colour = [&](auto& built) {
        built.object().template add<Label>().color = from;
        built.startColor = from;
        built.lerpedColor = to;
    };
    // The colours run from black to pure red, so the red channel alone tells how far the change
    // has come, from 0 to 1.
    const auto red = [](const Behaviour& effect) { return effect.object().get<Label>()->color.r; };
    auto& early = spawn<EffectText>(colour);
    run(0.4s);
    auto& late = spawn<EffectText>(colour);
    auto& once = spawn<ChangeColorText>(colour);
    once.ChangeColor();
    run(1s);
    const float midway = red(early);
    // The second label started 0.4 s later and still matches, so the pulse follows a common clock
    // and not the age of each label.
    EXPECT_EQ(red(late), midway);
    EXPECT_NEAR(red(once), 1, 0.02f);
    run(1s);
    // One second is half a pulse, so a red of 0.6 would now be 0.4.
    EXPECT_NEAR(red(early), 1 - midway, 0.02f);
    run(1s);
    EXPECT_NEAR(red(once), 0, 0.001f);
}

TEST_F(EffectsTest, AnObjectShownAtWakingIsNotShownASecondTime) {
    Object& greeting = marker({}, false);
    auto& greeter = spawn<ActiveInAwake>([&](auto& built) { built.objectsToActive = {greeting}; });
    step();
    EXPECT_TRUE(greeting.activeSelf());
    greeting.hide();
    // Waking happens once while enabling happens at each showing, so the greeting must stay hidden
    // here.
    reshow(greeter);
    step();
    EXPECT_FALSE(greeting.activeSelf());
}

TEST_F(EffectsTest, ALoopingZoomPunchesAtItsInterval) {
    auto& zoom = spawn<SimpleZoomEffect>([](auto& built) { built.loop = 2s; });
    for (int pulse = 0; pulse < 2; ++pulse) {
        run(0.2s);
        EXPECT_GT(zoom.object().swell.x, 0.05f);
        // The behaviour switches itself off when the punch ends and on again for the next: 0.2 +
        // 0.6 + 1.2 = 2 s, the interval that was set.
        EXPECT_THAT(timeUntil([&] { return !zoom.enabled(); }), about(0.6f));
        EXPECT_THAT(timeUntil([&] { return zoom.enabled(); }), about(1.2f));
    }
}

TEST_F(EffectsTest, AFollowerWalksItsLegsOnceEvenWhenRestartedMidLeg) {
    auto& hand = spawn<FollowWay>([&](auto& built) {
        built.localPointsToMove = {marker({10, 0}), marker({20, 0}), marker({30, 0})};
    });
    int finished = 0;
    hand.DoSomeThingWhenIFinished.subscribe(hand, [&] { ++finished; });
    // Longer than one round of about 0.95 s, so a walk that did not loop would have finished by
    // now.
    run(1.4s);
    EXPECT_EQ(finished, 0) << "it loops";

    hand.b_desloopear();
    reshow(hand);
    // Set after the restart but before its first frame, so this is where the walk begins and where
    // the object is put back at the end.
    hand.object().position = {-5, 0};
    EXPECT_THAT(timeUntilHidden(hand), about(0.95f));
    EXPECT_EQ(hand.object().position, Vec3(-5, 0));
    EXPECT_EQ(hand.object().alpha, 0);

    // Stops after two of the three legs: 0.95 / 3 is about 0.32 s a leg, hence 0.63 s, and the
    // object hides without fading.
    hand.b_ForceStopInTheMiddle(2);
    hand.object().show();
    EXPECT_THAT(timeUntilHidden(hand), about(0.63f));
    EXPECT_EQ(hand.object().alpha, 1);
    EXPECT_EQ(finished, 2);
}

TEST_F(EffectsTest, ATimerKeepsItsCountWhileHiddenAndOneOfZeroNeverFires) {
    auto& timer = spawn<ActiveEventAtTheTime>([](auto& built) { built.limitTime = 2s; });
    auto& off = spawn<ActiveEventAtTheTime>();
    run(1.5s);
    reshow(timer);
    // The 1.5 s counted before the hiding still stand, leaving 0.5 s of the limit of 2 s.
    EXPECT_THAT(timeUntilHidden(timer), about(0.5f));
    EXPECT_TRUE(off.object().activeSelf());
}

TEST_F(EffectsTest, ASequenceRunsOneStepAFrameAndStartsOverWhenShownAgain) {
    auto& sequence = spawn<ActiveEventsAtTheTime>();
    std::string ran;
    for (const auto& [time, name] : {std::pair{0s, 'a'}, {0s, 'b'}, {1s, 'c'}}) {
        sequence.at(time).subscribe(sequence, [&ran, letter = name] { ran += letter; });
    }
    step();
    // Both first steps are due at 0 s, but one frame runs one step, so b has to wait for the next.
    EXPECT_EQ(ran, "a");
    run(0.5s);
    reshow(sequence);
    EXPECT_THAT(timeUntilHidden(sequence), about(1));
    // The first showing got as far as "ab" and the second ran "abc" from the start.
    EXPECT_EQ(ran, "ababc");
    sequence.loop = true;
    sequence.object().show();
    run(1.5s);
    // Looping adds a full "abc" and then "ab", as the next c is due a second into the new round.
    EXPECT_EQ(ran, "ababcabcab");
}

TEST_F(EffectsTest, RandomCardsUseEveryArrangement) {
    std::set<float> spots;
    // If the five arrangements are equally likely, fifty layouts miss one of them about 7 times in
    // 100,000.
    for (int layout = 0; layout < 50; ++layout) {
        auto& cards = spawn<RandomCards>();
        cards.cards = {marker()};
        cards.cardShowed = {marker()};
        float x = 0;
        // Gives the arrangements the places 1 to 5 along x, so the place of a card tells which one
        // was picked.
        for (auto& arrangement : cards.randomPositions) arrangement = {marker({++x, 0})};
        step();
        EXPECT_EQ(cards.cardShowed[0]->position, cards.cards[0]->position);
        spots.insert(cards.cards[0]->position.x);
    }
    EXPECT_THAT(spots, ElementsAre(1, 2, 3, 4, 5));
}

TEST_F(EffectsTest, ASwipeCountsWithinThirtyDegreesOfAnAxis) {
    auto& detector = spawn<SwipDetection>();
    std::string seen;
    detector.UpSwipe.subscribe(detector, [&] { seen += "up"; });
    detector.DownSwipe.subscribe(detector, [&] { seen += "down"; });
    detector.LeftSwipe.subscribe(detector, [&] { seen += "left"; });
    detector.RightSwipe.subscribe(detector, [&] { seen += "right"; });
    // A touch that stays in place must report nothing; a word from it would still be in seen at
    // the first comparison.
    touch({});
    // Angles turn from right towards up. 29 is within 30 of the right axis and 61 is 29 short of
    // up, while 31 and 59 fall in the gap between; 200 is 20 past left.
    for (const auto& [degrees, expected] :
         {std::pair{29.f, "right"}, {31.f, ""}, {59.f, ""}, {61.f, "up"}, {200.f, "left"}, {270.f, "down"}}) {
        engine().input().queue({.kind = InputEvent::Kind::press, .at = {}});
        step();
        engine().input().queue({.kind = InputEvent::Kind::release, .at = direction(degrees) * 100});
        step();
        EXPECT_EQ(std::exchange(seen, ""), expected) << degrees;
    }
}

TEST_F(EffectsTest, ASteadyTiltHoldsASteadyOffset) {
    auto& tilt = spawn<UseGiroscope>([&](auto& built) { built.moveThis = marker({10, 10}); });
    phone.held = {.x = 0.5f, .y = -0.25f};
    run(1s);
    // The offset is 72 units for a full tilt: 10 + 0.5 * 72 = 46 and 10 - 0.25 * 72 = -8. After
    // sixty frames an offset that added up would be far beyond this.
    EXPECT_EQ(tilt.moveThis->position, Vec3(46, -8));
}

}  // namespace
}  // namespace vellorin
