// The play state of a machine: the bet, the paytable, what the current spin has won, and the way of a win from the
// count-up through free games and the bonus game to the balance. It is enabled exactly while the count-up runs.
//
// No coin travels that way itself. Each is stored as owed to the player the moment it is won, and a credit moves
// whatever is owed into the balance. So crediting early or twice is harmless, and what a closed game or a left machine
// still owes is paid when the next scene starts. `totalAward` is only what the player is shown. Free games and a bonus
// game are stored likewise until they are played (see owed_features.h), and a spin from its stake to its evaluation
// (see spin_in_play.h).
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/behaviour.h"
#include "slot/bets.h"
#include "slot/bonus/bonus_in_play.h"
#include "slot/spin_in_play.h"

namespace vellorin {

class Bar;
class BigWin;
class Bonus;
class ChallengeGame;
class FreeGames;
class GUIManager;
class Spin;

class GameData : public Behaviour {
public:
    static inline Ref<GameData> data;

    Ref<vellorin::Spin> spinMachine;
    Ref<GUIManager> guiManager;
    Ref<BigWin> bigWin;
    Ref<Bar> spinBar;
    Ref<FreeGames> freeGames;
    Ref<Bonus> bonus;
    // The paytable at x1, by symbol and length of run: "K4".
    std::map<std::string, int> awards;

    // Free games, or a bonus game, were won and have not been collected.
    bool salioTirosGratis = false, salioBonus = false;
    int totalAward = 0;

    void awake() override;
    void update() override;

    int payOf(std::string_view symbol, int count) const;

    // ---- The bet ("apuesta")

    int ActualApuesta() const { return actualApuesta; }
    int InterApuesta() const { return interApuesta; }
    void SetearApuesta(int apuestaActual);
    // Refreshes the chosen bet's stake. The banner's thresholds follow the stake that each spin paid, not this one.
    void SetBigWinLimits();
    // The stake of the last paid spin, by which its bonus game pays, whatever bet has been chosen since.
    int CurrentBET() const { return stakeOf(InterApuesta()); }

    // ---- The start of a spin

    // Consents to a spin, unless a count-up runs: that jumps to its end instead.
    bool Spin();
    // Takes the stake, if the balance covers it. Free spins cost nothing.
    bool RestBet();

    // ---- The spin in play (see spin_in_play.h)

    // A free spin that a closed game left unsettled in the series now played, to be played again on its grid; else
    // none. It counted when it first started, and is not counted again.
    std::optional<SpinInPlay> freeSpinUnsettled() const;
    // Stores the spin that starts, in the frame that takes its stake, with the scenery as its start left it. `again`
    // is the free spin that it plays again, whose scenery is shown again.
    void spinStarts(const Grid& grid, const std::optional<SpinInPlay>& again);
    // The theme's scenery has turned its wilds: the spin is stored with the grid that is evaluated.
    void spinThemed(const Grid& grid);
    // Its result is owed or stored: the spin is struck off.
    void spinSettled();
    // Brings back a paid spin that a closed game left unsettled in this machine, and answers whether there was one.
    bool takeUpSpinInPlay();
    // The same for the paid spin of a challenge taken up where a closed game left it.
    bool takeUpChallengeSpin();
    const SpinLife& spinLife() const { return spin_; }

    // ---- The evaluation. A grid that is evaluated again wins only what its spin has not won yet.

    void Clear();
    void SalioTirosGratis(int setCount);
    void SalioBonus(int setCount);
    void AddAwardsForPay(std::string_view laCarta, int cantidadDeCartasIguales, int linea);
    bool ThereAreAware() const { return totalAward != 0; }
    // By this evaluation of the grid or by an earlier one.
    bool spinHasWonLines() const { return booked_.lineCoins > 0; }
    bool ThereAreBonusOrFreeGames() const { return salioBonus || salioTirosGratis; }
    // Writes the pay and the number of one of the paying lines in the status line.
    void MuestraLasLineasGanadoras(std::size_t currentLine);
    // The banner, if the win is large enough, and the count-up.
    void ShowPayInYOUWON();
    // The banner's level for the total, as a number of AwardToShow; -1 for none. The total is measured against the
    // stake that the spin paid: a bet chosen while the reels turn changes neither the banner nor the goal it counts.
    int CheckActiveBigWin() const;

    // ---- The end of a spin. Each of these takes the place of whichever step was under way.

    bool countingUp() const { return counting_; }
    // No spin, power-up, free games or bonus game is under way; a win may still be counting.
    bool atRest() const;
    // Ends the count-up. A second later free games or the bonus game start, or the win is credited.
    void FinishCurrentSpin();
    void CorrutineActualizeCredit(bool exitScene);
    // Credits at once, and starts nothing more.
    void settleWin();
    // The same before the grid is evaluated again, leaving the whole win on show.
    void concludeWin();

    // ---- Free games and the bonus game

    // Offers again, as if just won, the next record of what games closed in this machine have left unplayed, and
    // answers whether there was one. Not in a challenge.
    bool offerOwedFeatures();
    // The same, for the way of a win that is under way to start them.
    bool takeUpOwedFeatures();
    // The record in which features won now are stored until they are played (see owed_features.h), or -1 for none.
    // A challenge entered while the machine was owed some leaves those for a later visit and keeps its own in a later
    // record; only when every record is taken does it play its own without storing them.
    // A spin taken up in a machine that is owed features keeps its own in a later record likewise.
    int featureRecord() const { return challengeModeOn ? challengeRecord_ : spin_.featuresRecord(); }
    bool recordsFeatures() const { return featureRecord() >= 0; }
    // Plays the next free spin, or ends the series.
    void OnFreeGamesPlaying();
    void FreeGames_FreeGamesFinished(int totalFreeGamesAward);
    // Makes the coins that the running bonus game has won so far safe from a closing of the game.
    void keepBonusCoins(int wonSoFar);
    void Bonus_BonusFinished(int totalBonusAward);

    // ---- A challenge. These do nothing until one has been started, nor after it has ended.

    void ChallengeModeActivated(ChallengeGame& game);
    // Puts on the money bar the coins that have been won since it was last told.
    void ChallengeModeAddMoney();
    void ChallengeModeActiveTime();
    void ChallengeModeDesactiveTime();
    // The goal is reached. The challenge ends once no free games or bonus game are left to play.
    void WinChallenge();
    void ChallengeFinishSpinWin();
    // The time is up. The challenge ends with the first spin that wins nothing.
    void LastSpin();
    void ChallengeFinishSpinNoWin();
    void loseChallenge();
    void ChallengeEndBlockSpins();
    // A challenge that a closed game left on its result comes back to it.
    void challengeTakenUpDecided(bool won);
    bool challengeDecided() const { return challengeWin || !challengeModeOn; }

private:
    struct LinePay {
        int coins, line;
    };
    // What the spin has been awarded by all evaluations of its grid.
    struct Booked {
        int lineCoins = 0;
        bool freeGames = false, bonus = false;
    };

    void UpdateBet();
    int owe(int total, int& alreadyOwed);
    void credit();
    void startCountUp();
    void endCountUp();
    void interruptWin();
    void showWin(int coins);
    void CheckExtraAwards();
    void startFreeGames();
    void startBonusGame();
    void applaudFeature();
    void finishFeature();
    void settleLastWin();
    std::string sceneryNow() const;
    void takeUp(SpinLife::Keeper keeper, const SpinInPlay& spin, int featuresRecord = 0);

    int actualApuesta = 1;                           // the chosen multiplier
    int m_currentBet = stakeOf(1);                   // its stake
    int interApuesta = 1;                            // that of the last paid spin
    int cantidadTirosGratis = 0, cantidadBonus = 0;  // the scatters that won each feature
    std::vector<LinePay> awardsPay;
    Booked booked_;
    int bonusCoinsOwed_ = 0;
    std::optional<BonusInPlay> bonusToTakeUp_;  // a bonus game that a closed game left in the middle
    Ref<ChallengeGame> challengeGame;
    bool challengeModeOn = false, challengeWin = false;
    bool challengeLost = false;  // the time is up
    int challengeRecord_ = 0;    // where the challenge keeps the features it wins
    int notOnMoneyBar_ = 0;      // coins won that the challenge has still to count
    bool bonusRunning_ = false;
    bool freeSpinRunning_ = false;
    // What features offered again after a closed game bring with them: the rest of a series, and what was won before
    // them, which their end shows as playing through would have shown it. None of it is paid again: it was owed when
    // it was won.
    struct FeaturesTakenUp {
        int seriesSpinsLeft = 0;       // of a series taken up again
        int seriesWon = 0;             // and what it had won, with the spin that won it
        bool seriesTotalOwed = false;  // every spin of that series played, and its total still to be shown
        int gameShownBefore = 0;       // of a bonus game taken up again, the coins its picks had shown before the close
        int wonBeforeGame = 0;         // of a bonus game offered again, what its spin and a series before it had won
        bool creditBeforeNext = false;  // a feature offered again follows the one just ended
    } takenUp_;
    SpinLife spin_;
    bool counting_ = false;  // also during the short wait before the count-up
    int from = 0, to = 0;
    float CurrentTime = 0;  // since the count-up's last step
    Wait nextStep_;         // on the win's way to the balance
};

}  // namespace vellorin
