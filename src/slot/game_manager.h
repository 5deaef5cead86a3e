// The controller of a machine scene. It prepares the scene, is told when each spin starts and ends, and takes the
// player back to the lobby (game_manager.cpp). It also guides new players with hands and darkenings
// (game_manager_hints.cpp), says when power-ups may be used (game_manager_power_ups.cpp) and gives the main character
// its lines (game_manager_chat.cpp).
#pragma once

#include <string>
#include <vector>

#include "platform/touch.h"
#include "profile/localized.h"
#include "profile/session.h"

namespace vellorin {

class AutoSpin;
class CharacterMainCard;
class GUIManager;
class PowerUpTutoManager;

class GameManager : public Behaviour {
public:
    static inline Ref<GameManager> gameManager;

    // The spins of a session at which the power-ups are taught, and at which the spin chest is.
    static constexpr int TIROTUTORIALPOWERUP = 5, TIROTUTORIALPOWERUPI = 10;
    static constexpr int TIROTUTORIALIRACOBRARCOFRE = spinsPerSession;
    // The entry of `GeneralUI` that a challenge does without.
    static constexpr std::size_t spinBarEntry = 3;

    std::vector<Ref<Object>> GeneralUI;  // what the bonus game hides
    Ref<CharacterMainCard> characterMainCard;
    Ref<GUIManager> guiManager;
    Ref<AutoSpin> autoSpin;
    Ref<Button> buttonInfo, buttonBack, buttonLines;
    Ref<Object> containerChallenge;  // takes the panel of a challenge
    Ref<Object> eventSistem;         // while it is hidden, all input is ignored
    Ref<Object> finalTransition;     // the closing curtain
    Ref<Object> inividorTouchTop;    // blocks the top bar while a spin runs

    // The darkening and the blocker of the introduction and the power-up lesson, and those of the spin chest.
    Ref<Object> blacken, inividorTouch, blacken2, inividorTouch2;
    Ref<Object> effect2D, buttonNext;             // the introduction's highlight and its continue button
    Ref<Button> buttonBit;                        // is pressed for the player when the introduction ends
    Ref<Object> handTuto3, handTutoGuardarCofre;  // the hands at the controls that collect and save the spin chest
    // Those at the bets, the lines control, the reels and the spin control.
    Ref<Object> handTutoMasApuesta, handTutoMasLineas, handTutoMasVelocity, handTutoSpin;
    // Those of the power-up lesson: at the power-up's button, at the card, and at the refill.
    Ref<Object> handTuto1PowerUpPoint, handTuto2, handTuto4;
    Ref<PowerUpTutoManager> powerUpTutoManager;
    Ref<Object> buttonExtraPowerCharacter;  // it carries an Animator

    // With `OnDebug`, the scene starts in this session and at this spin.
    bool OnDebug = false;
    Session DebugCurrentSession = Session::Session1;
    int debugCurrentTiro = 0;

    int currentTiro = 0;  // the spins counted in this session
    Session mySessionActual = Session::Session1;
    bool challengeMode = false;
    bool blockExtraPowerCharacterButton = false;  // from the start of a spin to its end
    bool spinChestCollectNowMessage = false;      // left by the MAX chest for the spin-points bar

    void awake() override;
    void start() override;

    // ---- The spin

    void StartSpin();
    // A spin that a closed game left unsettled is back: it is counted already, and is played to its end.
    void resumeSpin();
    void FinishSpin();
    // The spin has won nothing.
    void FinishSpinPerdioPremio();
    // Its win has been shown and credited.
    void SpinFinishAndEfectsAwardsFinish() { DoAutoSpin(); }
    // A spin chest has been saved, and a new session begins in the machine.
    void ResetCurrentGame();

    // ---- Leaving

    void B_backScene();
    // For the lobby, also from a challenge's end; a win still counting is credited first.
    void leave();
    bool leaving() const { return youMusntBack; }
    // Closes the curtain in time for the lobby to load after `delay`.
    void leaveAfter(Seconds delay);
    void allowBack(bool allowed) { buttonBack->setInteractable(allowed); }

    // ---- The interface

    void OffGeneralUI();
    void ShowGeneralUI();
    // Until shortly after the spin ends.
    void blockTopBar();
    void StopEventSistem(Seconds howMuchTime);
    void ActualiceTotalCredit();
    void CancelAutoSpin();
    void DoAutoSpin();
    void PutCharacterCelebreiting();
    void b_PlaySoundAppearsCoin();
    void b_PlaySoundMenu();
    void b_PlaySoundTurnThePage();
    void B_TrackSeePays();

    // ---- Hints and tutorials

    // Ends the introduction.
    void B_buttonNext();
    // After it, a hand shows the bets and then, once one is chosen, the spin control.
    void pointAtBets();
    void pointAtSpin();
    void b_CheckHandTutoLines();
    // The hands at the controls, and the introduction's darkening.
    void putHintsAway();
    // Asks the player to collect or save a full spin chest.
    void CheckTutoReclaimReward();
    // Closes the machine but for the full spin chest: at once to touches, after the wait to the eye.
    void WaitAndActiveBlacken(Seconds waitTime);
    void ActiveBlackenAfterBonusOrFreeGames() { WaitAndActiveBlacken(0.3s); }

    // ---- Power-ups

    void DisablePowerUp();
    // The offer of the extra power is taken: its button fades instead of running out.
    void B_TouchButtonActiveExtraPower();
    // The lesson goes on: a power-up's button was touched, and then a card.
    void B_TutorialPowerUpPart2();
    void NotificoAGameManagerQueUseUnPowerUp();
    void B_TutorialPowerUpPart3();
    // Shows a beginner how to refill, and stops showing it.
    void B_ReturnAStepTutorialPowerUp();
    void B_ReturnAStepTutorialPowerUp2();

    // ---- The main character's lines

    void OffChatCharacter();
    void MotivarUsuario();  // encouragement
    void MessagePayNow();
    void NotificoAGameManagerQueCompreUnaLinea(int theLine);  // a payline was bought

    // Refusals: of a locked bet, of x100, of a line, of the top bar during a spin, of a power-up, and of the collect
    // control during free games or a bonus game.
    void CuandoTocasElbotonDeLaApuestaYNoPodes();
    void CuandoTocasElbotonDeLaApuestaYNoPodes100();
    void CuandoTocasElbotonDeLaLineaYNoPodes();
    void CuandoTocasElbloqueadorDeLaBarraSuperior();
    void NoSePuedeUsarPowerUp();
    void WaitUntilExtraGameEnds();

    // The bonus games; `count` is the picks left.
    void BonusFruitSlotExplication(int count);
    void BonusParisSlotExplication(int count);
    void BonusEgyptExplication();
    void BonusThePirateExplication();
    void BonusTheOceanSlotExplication();
    void BonusSugarBarilocheSlotExplication();
    void BonusEgyptExplicationTimeOut();
    void BonusThePirateExplicationTimeOut();
    void FelicitarUsuario();  // the last pick is used

private:
    void prepareChallenge();
    void StartConfigureTheLobby();
    Wait showAfter(Seconds delay, const Ref<Object>& target);

    bool beforeFirstSpin() const;
    void SetGame();

public:
    // The newcomer's introduction, once a visit, unless a spin brought back or free games or a bonus game are about to
    // be played: then it waits for them. Answers whether it has begun.
    bool introduce();
    // The features offered again at the machine's start have all been played.
    void owedFeaturesPlayed();
    // A double-bonus chest that the game was closed on comes back with its hand, once nothing is left to play here,
    // and at the latest in place of the next paid spin. Answers whether it did.
    bool bringBackDobleBonusChest();

private:
    void TutoAddLines();
    void hintAccelerate();
    void Tutoriales();
    void WaitAndActiveTutorialCobrarCofre2(Seconds waitTime);
    void explainSpinChest();

    void withdrawPowerUps();
    void ActiveExtraPower();
    void WaitAndFinishExtraPower();
    void ResetButtonPower();

    bool isBeginner() const { return mySessionActual <= Session::Session2; }
    bool atTeachingSpin() const;
    bool lessonDue() const;
    void startLesson();
    void TutorialPowerUpsActive();
    void TutorialPowerUpsActive2();
    void closeLesson();

    // A line with no delay is queued after those before it.
    void say(const Localized& line, Seconds delay = 0s);
    void sayFor(const std::string& line, Seconds delay, Seconds hiddenAfter);
    void refuse(const Localized& line);

    bool youMusntBack = false;
    bool started_ = false;             // the machine has set itself up
    int chatNosePuedeUsarPowerUp = 0;  // refusals of a power-up since the last of the second form
    Wait topBarRelease_, inputRelease_, chestDarkening_, chestLines_;
    double pickLineDue_ = 0;             // when the line that counts a bonus game's picks left is said
    bool dobleBonusChestWaits_ = false;  // for the features offered again at the start
    enum class Introduction { notBegun, underWay, over };
    Introduction introduction_ = Introduction::notBegun;  // in this visit

    bool AlreadyDoneExtraPowerCharacter = false;  // the offer has been decided for this spin
    bool noConsecutivePower = false;              // the last offer drawn was shown
    Wait corrutineExtraPowerCharacter;            // while an offer stands

    // The lesson's three steps that have been taken. A beginner's are cleared by every spin.
    bool powerUpTutorial = false, powerUpTutorialPart2 = false, powerUpTutorialPart3 = false;
    bool lessonOpen_ = false;  // on this very grid, which the spin count alone does not tell
    Wait lessonStep_, refillHint_;
};

}  // namespace vellorin
