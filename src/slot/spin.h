// The spin sequence. It decides whether a spin may start, has the stake taken, starts the five reels and, when the last
// has stopped, hands what they show to the win evaluation. It also answers the turbo and accelerate controls.
#pragma once

#include <array>
#include <vector>

#include "platform/touch.h"
#include "slot/reels/scroll_hilera_automatic.h"

namespace vellorin {

class ButonTurbo;
class CheckAwards;
class ManagerExtraFunctionSlot;

class Spin : public Behaviour {
public:
    std::array<Ref<ScrollHileraAutomatic>, reelCount> todasLasHileras;  // the reels, leftmost first
    Ref<CheckAwards> checkAwards;
    Ref<ManagerExtraFunctionSlot> extraFunction;  // the theme's; may be empty
    Ref<Button> buttonSpin;
    Ref<Object> buttonAcelerate;  // over the symbols: touching them makes them fall faster
    Ref<ButonTurbo> buttonTurbo;
    bool challengeEndBlockSpins = false;  // refuses every later spin of this visit
    EventList spinStarted, spinFinished;
    EventList spinTakenUp;  // a spin that a closed game left unsettled is back, its reels stopped

    void start() override;

    void B_Spin() { B_ActiveRow(false, false); }
    // The one way in which a spin starts: by hand, automatically, or as a free spin.
    void B_ActiveRow(bool autoSpin, bool freeGames);

    // Brings back a spin that a closed game left paid for and unsettled: the theme shows the scenery that it was paid
    // under, and its reels land on its grid, which is then evaluated as a spin's is. `themed` says that the theme's
    // scenery has had its turn on the grid, so the grid is evaluated as it stands.
    void takeUp(const Grid& grid, bool themed, std::string_view scenery);

    void Turbo();
    void DesactiveTurbo();
    void AcelerateLaRosca();  // "speeds up the wheel"

    // Evaluates the reels as they stand: when they have stopped, and again after something has changed their cells.
    void Hilera_SrollAllHilerasFinished();
    // Evaluates the reels again and runs `then` in the frame that stores what they win, so that a kill keeps both or
    // neither.
    void evaluateThen(Action then);
    // A power-up has changed the grid: nothing starts, and the player cannot leave, until it has been evaluated.
    void holdForEvaluation();
    void CheckExternal() { Hilera_SrollAllHilerasFinished(); }
    // Overwrites what a cell stopped on. The identifier must be one of symbol::all, or a CardInfo's.
    void AddWinnerExtras(int hilera, int posicion, std::string_view nameWinner);
    Grid ConverAllHilerastoMatrix() const;
    bool reelsTurning() const;
    // A power-up has changed the grid, which is yet to be evaluated again.
    bool held() const { return held_; }

private:
    void WaitAndActiveSpinAgain(Seconds time);
    void ActiveSpinAgain();

    void check(const Grid& grid);
    bool turboActivaed = false;
    bool held_ = false;
    bool themedTakeUp_ = false;  // the spin brought back had had the theme's turn, which is what ends a spin
    std::vector<Action> onEvaluated_;
};

}  // namespace vellorin
