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
    // The result of a challenge that a closed game left on it, counted already; a rematch asked for goes on.
    void showAgain(bool won, bool rematch);

    // The prize was stored as due the moment it was won, and the challenge menu pays it.
    void ButtonCollectWin();
    void B_ButtonRematch();
    void B_ExitChallenge();

private:
    void endChallenge(bool won);
    void blockTheMachine();
    void showRival();
    void WaitAndContinueWin();
    void WaintAndContinueLose();

    bool remachting = false;
};

}  // namespace vellorin
