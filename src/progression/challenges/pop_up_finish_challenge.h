// The end of a challenge: a second after it is decided, the prize to collect, or the rival's gloating and the offer of
// a rematch. From the decision on, the machine takes no more touches.
#pragma once

#include <array>

#include "platform/graphics.h"
#include "progression/challenges/challenges.h"

namespace vellorin {

class PopUpFinishChallenge : public Behaviour {
public:
    Ref<Object> touchBlocker;
    Ref<Object> youWinPopUp, youLosePopUp;
    Ref<Label> descriptionYouLose;
    std::array<Ref<Object>, Challenges::rivalCount> theCharacter;  // the rivals' portraits
    Ref<Object> needMoreMoney;
    EventList rematchAccepted;

    void YouWin();
    void YouLose();

    // The prize was stored as due the moment it was won, and the challenge menu pays it.
    void ButtonCollectWin();
    void B_ButtonRematch();
    void B_ExitChallenge();

private:
    void endChallenge();
    void WaitAndContinueWin();
    void WaintAndContinueLose();

    bool remachting = false;
};

}  // namespace vellorin
