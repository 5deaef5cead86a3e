/*
 * Checks the bar that counts a balance upwards after a prize. The helper pay announces the prize,
 * starts the effect and then credits the profile, and the tests follow the label, the looping
 * sound and the closing flash. Whatever happens on the way, the label has to end on the balance
 * held by the profile, with the loop silent.
 */
#include "presentation/informative_bar.h"

#include <climits>

#include "support/profile_test.h"

namespace vellorin {
namespace {

using testing::ElementsAre;

class InformativeBarTest : public ProfileTest {
protected:
    InformativeBar& bar = spawn<InformativeBar>([](InformativeBar& built) {
        built.countThis = built.object().addChild().add<Label>();
        built.imageEffect = built.object().addChild();
    });

    // The order matters: the effect starts while the old balance is still in the profile, so the
    // credit arrives with the count already under way.
    void pay(int prize) {
        bar.SetHowMuchIHaveToPay(prize);
        bar.B_ShootEffectAdd();
        profile().addBalance(bar.myConsumible, prize);
    }
    const std::string& shown() const { return bar.countThis->text; }
    bool loopSounds() const { return ManagerSounds::instance->audioSource5->isPlaying(); }
};

// The bar has not had its first frame when the prize is credited.
TEST_F(InformativeBarTest, CountsFromTheOldBalanceInHundredthsOfTheNew) {
    profile().SetMoney(100000);
    pay(50000);
    // The count begins after a pause, during which the old balance stays on the label while the
    // loop already sounds.
    run(0.25s);
    EXPECT_EQ(shown(), "100000");
    EXPECT_TRUE(loopSounds());

    std::vector<int> numbers;
    for (int frame = 0; frame < 200 && bar.counting(); ++frame) {
        step();
        if (shown() != "100000") numbers.push_back(std::stoi(shown()));
    }
    // The step is 150000 / 100 = 1500. From 101500 to 149500 there are 33 numbers, and 150000 is
    // seen on two frames, which makes 35.
    ASSERT_EQ(numbers.size(), 35u);
    EXPECT_EQ(numbers.front(), 101500);
    // 149500 plus a step would pass the balance: the count stops on it instead, and never goes back.
    EXPECT_THAT(std::vector(numbers.end() - 3, numbers.end()), ElementsAre(149500, 150000, 150000));
    EXPECT_TRUE(std::ranges::is_sorted(numbers));
    EXPECT_THAT(recorded.sounds, ElementsAre("loopBar", "showCardAward"));
    EXPECT_FALSE(loopSounds());
    EXPECT_GT(bar.imageEffect->alpha, 0.5f);
    run(0.3s);
    EXPECT_EQ(bar.imageEffect->alpha, 0);
}

TEST_F(InformativeBarTest, EndsOnTheTrueBalanceWhateverInterrupts) {
    const std::pair<const char*, Action> interruptions[] = {
        {"a refresh", [&] { bar.UpdateGui(); }},
        {"an early finish", [&] { bar.FinishEffect(); }},
        {"a second start", [&] { bar.B_ShootEffectAdd(); }},
        {"another prize", [&] { pay(77); }},
        {"another currency",
         [&] {
             bar.SetType(Consumibles::diamond);
             pay(5);
         }},
        {"hiding",
         [&] {
             bar.object().hide();
             EXPECT_FALSE(loopSounds());
             run(1s);
             bar.object().show();
         }},
    };
    for (const auto& [what, interrupt] : interruptions) {
        // The first moment falls in the pause before the count. The last lies beyond it, since 90
        // steps of 100 from 1000 to 10000 take 1.5 s.
        for (const Seconds when : {0.1s, 0.5s, 3.0s}) {
            // Set anew each time, as one of the interruptions leaves the bar on diamonds.
            bar.SetType(Consumibles::money);
            profile().SetMoney(1000);
            pay(9000);
            run(when);
            interrupt();
            run(3s);
            EXPECT_EQ(shown(), std::to_string(profile().balance(bar.myConsumible))) << what << " at " << when.count();
            EXPECT_FALSE(bar.counting() || loopSounds()) << what;
        }
    }
}

TEST_F(InformativeBarTest, OddPrizesEndToo) {
    // A prize of nothing, a balance of 49 whose hundredth is 0 in whole numbers, a loss, and a sum
    // beyond the range of int must all let the count end.
    for (const auto& [before, prize] : {std::pair{40, 0}, {40, 9}, {500, -200}, {INT_MAX - 5, 1000}}) {
        profile().SetMoney(before);
        pay(prize);
        run(0.6s);
        EXPECT_FALSE(bar.counting());
        EXPECT_EQ(shown(), std::to_string(profile().Money()));
    }
}

TEST_F(InformativeBarTest, ABarThatIsNotToBeShownHidesInSilence) {
    bar.dontShow = true;
    pay(500);
    run(1s);
    EXPECT_FALSE(bar.object().activeSelf());
    EXPECT_TRUE(recorded.sounds.empty());
}

}  // namespace
}  // namespace vellorin
