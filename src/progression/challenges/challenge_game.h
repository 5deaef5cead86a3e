// The panel of a machine in challenge mode. It introduces the goal and the time, counts to three and starts the clock.
// A challenge that a closed game left under way is taken up where it was, past the introduction if that was over.
// The machine has no back button then, so the panel also lets a player out who cannot pay for another spin.
//
// A paid spin of the challenge runs the clock until its reels stop. The panel stores with the challenge where the
// clock will stand then, in the frame that takes the stake and again whenever a touch hurries the reels, so that a
// spin that a closed game left turning comes back on that clock: the time that its reels would still have turned is
// gone, and if they would have turned to 0:00, it is the last spin. The clock stands still while it lands.
#pragma once

#include <array>
#include <string_view>

#include "platform/touch.h"
#include "presentation/enter_and_exit_effect.h"
#include "progression/challenges/challenge_bars.h"
#include "progression/challenges/pop_up_finish_challenge.h"

namespace vellorin {

class ChallengeGame : public Behaviour {
public:
    static constexpr std::string_view resource = "Panel Desafios - on";

    Ref<Object> goal3, time;  // the goal and the time of the introduction
    Ref<Label> goalText;
    Ref<Object> bars;  // holds the two bars, to whose places those fly
    Ref<ChallengeMoneyBar> barMoney;
    Ref<ChallengeTimeBar> barTime;
    std::array<Ref<Object>, 3> numbers;  // the count
    Ref<Object> back;                    // the introduction's backdrop
    Ref<EnterAndExitEffect> back2;       // and its panel
    Ref<Object> buttonCollect;           // the start button
    Ref<PopUpFinishChallenge> popFinishChallenge;
    Ref<Object> lastSpin;  // the sign that the time is up
    Ref<Button> buttonGiveUp;

    void start() override;
    void update() override;

    void StarChallenge();
    void LastSpinShow() { lastSpin->show(); }
    void B_GiveUp();

private:
    void takeUp(ChallengeInPlay played);  // a copy, as taking it up changes what is stored
    void keepReelsStop();
    void flyToBars();
    void count(std::size_t index);
    void go();

    bool running_ = false;
    bool clockHeld_ = false;  // while a spin brought back lands
};

}  // namespace vellorin
