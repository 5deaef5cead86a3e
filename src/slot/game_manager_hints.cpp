// The hands, darkenings and lines with which the machine guides a new player.
#include "slot/game_manager.h"

#include "profile/manager_sounds.h"
#include "profile/user_data.h"
#include "progression/characters/character_main_card.h"
#include "progression/chests/spin_points.h"
#include "slot/game_data.h"

namespace vellorin {
namespace {

constexpr Localized introduction{.es = "Juega 25 tiros para ganar el cofre de spin",
                                 .pt = "Jogue 25 rodadas para ganhar o SPIN CHEST!",
                                 .en = "Play 25 spin to winner the SPIN CHEST!"};
constexpr Localized linesToAdd{.es = "¡Grandioso! Tienes lineas para agregar!",
                               .pt = "Excepcional! Você tem linhas para adicionar!",
                               .en = "Outstanding! You have lines to add!"};

struct SpinHint {
    int spin;
    Localized line;
};
constexpr SpinHint accelerateHints[]{
    {3,
     {.es = "Toca las figuras para acelerar el tiro",
      .pt = "Você pode tocar nas imagens para acelerar o giro",
      .en = "You can touch the images to acelerate the spin"}},
    {18,
     {.es = "¡ Recuerda ! Toca las figuras para acelerar el tiro",
      .pt = "Lembre-se! Você pode tocar nas imagens para acelerar o giro",
      .en = "Remember ! You can touch the images to acelerate the spin"}},
};

constexpr Localized claimReward{.es = "¡Gran ganador! ¡Reclama tu recompensa!",
                                .pt = "Grande vitória! Recupere sua recompensa!",
                                .en = "¡Big win! ¡Reclaim your reward!"};
constexpr Localized collectSaved{.es = "¡Ahora cobra los cofres Spin acumulados!",
                                 .pt = "Agora você pode coletar os Spin Chests acumulados",
                                 .en = "¡Now you can collect the Spin Chests accumulated!"};
constexpr Localized wow{.es = "¡Wow!", .pt = "¡Wow!", .en = "¡Wow!"};
constexpr Localized canSave{.es = "¡Ahora puedes guardar la recompensa!",
                            .pt = "Agora você pode salvar o baú",
                            .en = "Now you can save the chest !"};
constexpr Localized maxReached{.es = "¡Felicitaciones, haz logrado el MAX!, ¡Cobralo!",
                               .pt = "Parabéns! você tem o MAX, colete - o!!",
                               .en = "Congratulations! you have got the MAX, collect it!!"};

}  // namespace

// ---- The introduction

// Free spins that came first count as spins, so an introduction that they put off is still before the first.
bool GameManager::beforeFirstSpin() const {
    return profile().CurrentSession() == Session::Session1 &&
           (profile().currentTiros() == 0 || keys::introductionPutOff.get());
}

void GameManager::SetGame() {
    introduce();
    TutoAddLines();
}

// A spin brought back, and free games or a bonus game offered again, come first: the introduction's shade and its
// blocker would cover them. A chest that was waiting for them opens as they end and hides the character, so the line
// keeps the machine's time, as the shade and Next do. Auto-spin switched on during them stops here, as at every
// lesson: a spin started under the shade would be the first, and Next would then have nothing to lead to.
bool GameManager::introduce() {
    if (challengeMode || introduction_ != Introduction::notBegun || !beforeFirstSpin()) return false;
    if (!GameData::data->atRest()) {
        keys::introductionPutOff.set(true);
        return false;
    }
    CancelAutoSpin();
    introduction_ = Introduction::underWay;
    // As a line asked for now and said later: the add-lines hint's close, asked for after it, still closes it.
    characterMainCard->keepChat();
    after(2s, [this] { characterMainCard->SayNow(introduction.str()); });
    inividorTouch->show();
    showAfter(1s, effect2D);
    showAfter(1s, blacken);
    showAfter(3s, buttonNext);
    return true;
}

// It closes the introduction on screen whatever has moved the count of spins beneath it, so that it never holds the
// player.
void GameManager::B_buttonNext() {
    if (introduction_ != Introduction::underWay) return;
    introduction_ = Introduction::over;
    for (const auto& part : {blacken, inividorTouch, effect2D, buttonNext}) part->hide();
    OffChatCharacter();
    playSound(GameSounds::buttonOk);
    after(1s, [this] {
        playSound(GameSounds::SlotOn);
        buttonBit->click();
    });
}

void GameManager::pointAtBets() {
    if (beforeFirstSpin() && !handTutoMasLineas->activeSelf()) handTutoMasApuesta->show();
}

void GameManager::pointAtSpin() {
    if (!handTutoMasApuesta->activeSelf()) return;
    handTutoMasApuesta->hide();
    handTutoSpin->show();
}

// ---- Hints

void GameManager::putHintsAway() {
    for (const auto& hint : {handTutoMasLineas, handTutoMasApuesta, handTutoSpin, blacken}) hint->hide();
}

void GameManager::TutoAddLines() {
    if (profile().GetMyLinePoints() < 1) return;
    handTutoMasApuesta->hide();
    handTutoMasLineas->show();
    sayFor(linesToAdd.str(), 1s, 5s);
}

void GameManager::b_CheckHandTutoLines() {
    if (profile().CurrentSession() == Session::Session2 && profile().currentTiros() == 0) TutoAddLines();
}

void GameManager::hintAccelerate() {
    if (mySessionActual != Session::Session1 || challengeMode) return;
    for (const SpinHint& hint : accelerateHints) {
        if (hint.spin != currentTiro) continue;
        // A turbo spin is over before the hand could come.
        after(0.3s, [this] { handTutoMasVelocity->setActive(profile().Spining()); });
        sayFor(hint.line.str(), 0.1s, 5s);
    }
}

void GameManager::Tutoriales() {
    if (mySessionActual <= Session::Session4) {
        handTutoMasVelocity->hide();
        handTuto3->hide();
        closeLesson();
        if (atTeachingSpin()) {
            CancelAutoSpin();
            return startLesson();
        }
    }
    if (currentTiro >= TIROTUTORIALIRACOBRARCOFRE) {
        CancelAutoSpin();
        CheckTutoReclaimReward();
    }
}

// ---- The spin chest

void GameManager::CheckTutoReclaimReward() {
    if (challengeMode || GameData::data->ThereAreBonusOrFreeGames()) return;
    if (currentTiro < TIROTUTORIALIRACOBRARCOFRE && profile().OnlyGoToCollect() != 1) return;
    WaitAndActiveBlacken(0.3s);
    WaitAndActiveTutorialCobrarCofre2(0.3s);
}

void GameManager::WaitAndActiveBlacken(Seconds waitTime) {
    CancelAutoSpin();
    handTutoMasLineas->hide();
    inividorTouch2->show();
    chestDarkening_.cancel();
    chestDarkening_ = showAfter(waitTime, blacken2);
}

void GameManager::WaitAndActiveTutorialCobrarCofre2(Seconds waitTime) {
    chestLines_.cancel();
    chestLines_ = after(waitTime, [this] { explainSpinChest(); });
}

void GameManager::explainSpinChest() {
    const Session session = profile().CurrentSession();
    if (profile().OnlyGoToCollect() == 1) {
        handTuto3->show();
        if (session < Session::Session8) {
            say(claimReward);
        } else if (maxChestStage() != topMaxStage) {
            say(collectSaved);
        }
    } else if (thisChestFillsMax()) {
        say(maxReached);
    } else if (session == Session::Session9) {
        handTutoGuardarCofre->show();
        say(wow);
        say(canSave);
    }
}

}  // namespace vellorin
