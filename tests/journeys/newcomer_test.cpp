#include <algorithm>
#include <set>

#include "platform/graphics.h"
#include "profile/user_data.h"
#include "support/journey.h"

namespace vellorin {
namespace {

// What a player touches when no hand says otherwise, the most pressing first.
constexpr std::string_view obviousControls[]{
    "B_GetWinnerCard", "Collect",      "Next",           "StartPayChest",      "StartFreeGames",
    "FinishAll",       "FinishBonus",  "StartBonusGame", "Continue",           "b_CargarElPremioEnElBonus",
    "b_PayDobleBonus", "PayChestSpin", "B_Spin",         "ClickEnterInTheGame"};

void findHands(const Object& object, std::vector<Object*>& tips) {
    if (!object.activeInHierarchy()) return;
    const auto* image = object.get<Image>();
    if (image && image->picture == Picture("ui/hand")) tips.push_back(object.parent());
    for (const auto& child : object.children()) findHands(*child, tips);
}

class Newcomer : public Journey, public testing::WithParamInterface<int> {
protected:
    // The topmost hand that has not been obeyed since it appeared.
    bool followAHand() {
        std::vector<Object*> tips;
        findHands(engine().world(), tips);
        std::erase_if(obeyed_, [](const Ref<Object>& tip) { return !tip || !tip->activeInHierarchy(); });
        std::erase_if(tips, [&](Object* tip) { return std::ranges::count(obeyed_, Ref<Object>(tip)) > 0; });
        if (tips.empty()) return false;
        Object& tip = *tips.back();
        obeyed_.emplace_back(tip);
        const Vec2 point = tip.worldPosition().xy();
        // The hand's finger rests on the control it means, and no darkening or blocker stands in front of it.
        const auto* reached = dynamic_cast<const Button*>(engine().input().hitTest(point));
        EXPECT_TRUE(reached && reached->enabled()) << "a hand at " << tip.name << " points at nothing: " << screen();
        if (reached) pointedAt.insert(reached->object().name);
        game().touch(point);
        return true;
    }

    void doTheObvious() {
        const auto controls = game().controls();
        for (const std::string_view stem : obviousControls) {
            const auto found = std::ranges::find_if(
                controls, [&](const auto& name) { return name.substr(0, name.find('(')) == stem; });
            if (found != controls.end()) return tap(*found);
        }
        // Out of whatever panel a hand has led into.
        if (!hasControl("OpenExit")) back();
    }

    std::set<std::string> pointedAt;  // the controls that hands have led to

private:
    std::vector<Ref<Object>> obeyed_;
};

TEST_P(Newcomer, WhoOnlyFollowsTheHandsLearnsTheWildAndGetsThroughFourSessions) {
    launch({.seed = static_cast<std::uint64_t>(GetParam())});
    for (int turn = 0; profile().CurrentSession() < Session::Session5; ++turn) {
        ASSERT_LT(turn, 1500) << "stuck in session " << storedInt("CurrentSession") + 1 << ": " << screen();
        waitUntil([] { return !profile().Spining(); });
        wait(2.5s);
        if (!followAHand()) doTheObvious();
    }
    // Two lessons in each of the first two sessions, and one in each of the others.
    EXPECT_EQ(std::ranges::count(recorded().analytics, "UsePowerUpWild", &AnalyticsEvent::name), 6);
    EXPECT_GE(std::ranges::count(recorded().analytics, "ReloadPowerUp", &AnalyticsEvent::name), 1);
    // The wild's button, the cells that the lessons of the four sessions name, the refill and the spin chest.
    for (const std::string_view control : {"SpendThis(2)", "TocasteEstaCarta(2)", "TocasteEstaCarta(4)",
                                           "TocasteEstaCarta(7)", "B_TryToBuyPowerUp", "PayChestSpin"}) {
        EXPECT_TRUE(pointedAt.contains(std::string(control))) << control;
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, Newcomer, testing::Range(1, 4));

}  // namespace
}  // namespace vellorin
