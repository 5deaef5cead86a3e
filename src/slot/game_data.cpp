#include "slot/game_data.h"

#include <algorithm>
#include <array>
#include <utility>

#include "profile/manager_sounds.h"
#include "profile/user_data.h"
#include "progression/chests/bar.h"
#include "slot/awards/big_win.h"
#include "slot/bonus/bonus.h"
#include "slot/controls/gui_manager.h"
#include "slot/extra_functions/extra_function.h"
#include "slot/extra_functions/manager_extra_function_slot.h"
#include "slot/free_games.h"
#include "slot/game_manager.h"
#include "slot/owed_features.h"
#include "slot/spin.h"

namespace vellorin {
namespace {

constexpr Localized youWon{.es = "GANASTE ", .pt = "VOCÊ GANHOU ", .en = "YOU WON "};
constexpr Localized pays{.es = "Paga ", .pt = "Pagar ", .en = "Pay "};
constexpr Localized onLine{.es = " - linea ", .pt = " - linha ", .en = " - line "};

constexpr float countStepTime = 0.01f;
// The banner's four levels begin at these multiples of the stake, in the order of AwardToShow.
constexpr std::array<int, 4> bigWinStakes{5, 10, 15, 20};

}  // namespace

void GameData::awake() {
    data = this;
    disable();
}

int GameData::payOf(std::string_view symbol, int count) const {
    return awards.at(std::string(symbol) + std::to_string(count));
}

// ---- The bet

void GameData::SetearApuesta(int apuestaActual) {
    actualApuesta = apuestaActual;
    keys::bet.set(std::to_string(actualApuesta));
}

void GameData::UpdateBet() {
    m_currentBet = stakeOf(actualApuesta);
}

void GameData::SetBigWinLimits() {
    UpdateBet();
}

// ---- The start of a spin

bool GameData::Spin() {
    if (counting_) {
        from = to;
        return false;
    }
    // The last win may still be on its way: it arrives now, in time to pay the stake.
    if (!ThereAreBonusOrFreeGames()) settleWin();
    if (!salioTirosGratis) {
        guiManager->Reset();
        guiManager->PutGoodLuck();
    }
    return true;
}

bool GameData::RestBet() {
    if (!salioTirosGratis) {
        UpdateBet();
        if (!profile().CanIRest(m_currentBet)) return false;
        interApuesta = actualApuesta;
        profile().AddMoney(-m_currentBet);
        guiManager->ActualizeTotalCredit(false);
    }
    booked_ = {};
    return true;
}

// ---- The spin in play

std::optional<SpinInPlay> GameData::freeSpinUnsettled() const {
    if (!salioTirosGratis || !freeGames->onFreeGames || !recordsFeatures()) return std::nullopt;
    return SpinInPlay::freeOf(profile().currentSlot, featureRecord());
}

std::string GameData::sceneryNow() const {
    const ManagerExtraFunctionSlot* theme = spinMachine->extraFunction.get();
    return theme ? theme->myExtraFunction->scenery() : std::string();
}

// A challenge's paid spin is kept apart, for its challenge to take up; a free spin, the challenge's too, with its
// series, which a closed game leaves for a later visit.
void GameData::spinStarts(const Grid& grid, const std::optional<SpinInPlay>& again) {
    using Keeper = SpinLife::Keeper;
    const bool challenge = GameManager::gameManager->challengeMode;
    Keeper keeper = Keeper::none;
    if (salioTirosGratis) {
        if (recordsFeatures()) keeper = Keeper::series;
    } else if (challenge) {
        if (challengeModeOn) keeper = Keeper::challenge;
    } else if (recordsFeatures()) {
        keeper = Keeper::machine;
    }
    // The spin played again goes on under the scenery that it was paid under.
    if (ManagerExtraFunctionSlot* theme = spinMachine->extraFunction.get(); again && theme) {
        theme->myExtraFunction->showScenery(again->scenery);
    }
    spin_.start(
        profile().currentSlot, keeper,
        {.multiplier = interApuesta, .record = std::max(featureRecord(), 0), .grid = grid, .scenery = sceneryNow()},
        again.has_value());
}

void GameData::spinThemed(const Grid& grid) {
    spin_.theme(grid, sceneryNow());
}

void GameData::spinSettled() {
    spin_.settle();
    // What the machine is owed follows a spin brought back, in the frame that settles it, so that no touch can come
    // between: after the spin's own features, or after its win has counted up, or at once.
    if (!spin_.broughtBack() || ThereAreBonusOrFreeGames()) return;
    if (ThereAreAware()) {
        takeUpOwedFeatures();
    } else {
        offerOwedFeatures();
    }
}

// Its stake was taken, and its spin counted, in the frame in which it started. Its reels land on its grid under the
// scenery that it was paid under.
void GameData::takeUp(SpinLife::Keeper keeper, const SpinInPlay& spin, int featuresRecord) {
    interApuesta = spin.multiplier;
    booked_ = {};
    spin_.takeUp(profile().currentSlot, keeper, spin, featuresRecord);
    spinMachine->takeUp(spin.grid, spin.themed, spin.scenery);
}

// It is evaluated on the money bar and the clock as they stood, and counted there once.
bool GameData::takeUpChallengeSpin() {
    const std::optional<SpinInPlay> spin = SpinInPlay::of(profile().currentSlot, true);
    if (!spin || spin->free) return false;
    takeUp(SpinLife::Keeper::challenge, *spin);
    return true;
}

bool GameData::takeUpSpinInPlay() {
    const std::optional<SpinInPlay> spin = SpinInPlay::of(profile().currentSlot);
    if (!spin || spin->free || spin->record != 0) return false;
    // It came before what the machine is owed, which is offered once its own is played.
    takenUp_.wonBeforeGame = 0;
    takeUp(SpinLife::Keeper::machine, *spin, OwedFeatures::firstEmpty(profile().currentSlot));
    return true;
}

// ---- The evaluation

// A grid is evaluated at the bet that its spin paid, again after a power-up has changed it, whatever features offered
// since have set: what it wins, and the features that it wins, are paid at that bet.
void GameData::Clear() {
    awardsPay.clear();
    totalAward = 0;
    if (spin_.phase() != SpinLife::Phase::idle) interApuesta = spin_.spin().multiplier;
}

// The scatters of a free spin add nothing to the spins owed: the series keeps its own count.
void GameData::SalioTirosGratis(int setCount) {
    if (std::exchange(booked_.freeGames, true)) return;
    salioTirosGratis = true;
    cantidadTirosGratis = setCount;
    GameManager::gameManager->allowBack(false);
    if (freeGames->onFreeGames || !recordsFeatures()) return;
    OwedFeatures::keepFreeSpins(profile().currentSlot, featureRecord(), setCount + profile().ExtraGamesMaquinaActual);
    // A new series has no spin in play yet, whatever a damaged store left in its record.
    SpinInPlay::strikeOffFree(profile().currentSlot, featureRecord());
    OwedFeatures::keepBet(profile().currentSlot, featureRecord(), interApuesta);
}

void GameData::SalioBonus(int setCount) {
    if (std::exchange(booked_.bonus, true)) return;
    salioBonus = true;
    cantidadBonus = setCount;
    GameManager::gameManager->allowBack(false);
    if (!recordsFeatures()) return;
    OwedFeatures::keepBonus(profile().currentSlot, featureRecord(), setCount);
    OwedFeatures::keepBet(profile().currentSlot, featureRecord(), interApuesta);
}

void GameData::AddAwardsForPay(std::string_view laCarta, int cantidadDeCartasIguales, int linea) {
    awardsPay.push_back({payOf(laCarta, cantidadDeCartasIguales) * interApuesta, linea});
    int allLines = 0;
    for (const LinePay& each : awardsPay) allLines += each.coins;
    totalAward += owe(allLines, booked_.lineCoins);
}

// Raises a sum that is owed to the player to `total`, and answers by how much.
int GameData::owe(int total, int& alreadyOwed) {
    const int fresh = std::max(total - alreadyOwed, 0);
    alreadyOwed += fresh;
    profile().oweCoins(fresh);
    notOnMoneyBar_ = saturatingAdd(notOnMoneyBar_, fresh);
    return fresh;
}

void GameData::MuestraLasLineasGanadoras(std::size_t currentLine) {
    const auto [coins, line] = awardsPay.at(currentLine);
    guiManager->ShowLine(pays.str() + std::to_string(coins) + onLine.str() + std::to_string(line));
}

int GameData::CheckActiveBigWin() const {
    const auto reached = [this](int stakes) { return totalAward >= static_cast<long long>(stakes) * CurrentBET(); };
    return static_cast<int>(std::ranges::count_if(bigWinStakes, reached)) - 1;
}

void GameData::ShowPayInYOUWON() {
    if (const int level = CheckActiveBigWin(); level >= 0) {
        bigWin->ActiveBigWin(static_cast<AwardToShow>(level));
        GameManager::gameManager->PutCharacterCelebreiting();
    }
    if (freeGames->onFreeGames) {
        freeGames->currentAward = saturatingAdd(freeGames->currentAward, totalAward);
        // This free spin's win is owed now, and the spin is played.
        if (recordsFeatures()) {
            OwedFeatures::keepFreeSpins(profile().currentSlot, featureRecord(), freeGames->cantidadTirosGratis);
            OwedFeatures::keepSeriesWon(profile().currentSlot, featureRecord(), freeGames->currentAward);
            // After the last, the series' total is owed to be shown until it is collected.
            if (freeGames->cantidadTirosGratis <= 0)
                OwedFeatures::keepSeriesOver(profile().currentSlot, featureRecord(), true);
        }
    } else if (recordsFeatures()) {
        // The series' total begins with what the spin that won it has won, and so does a bonus game's result.
        if (salioTirosGratis)
            OwedFeatures::keepSeriesWon(profile().currentSlot, featureRecord(), profile().owedCoins());
        if (salioBonus) OwedFeatures::keepWonBeforeBonus(profile().currentSlot, featureRecord(), profile().owedCoins());
    }

    interruptWin();
    counting_ = true;
    from = freeGames->onFreeGames ? freeGames->previousAward : 0;
    to = freeGames->onFreeGames ? freeGames->currentAward : totalAward;
    nextStep_ = after(0.1s, [this] { startCountUp(); });
}

// ---- The count-up: one coin a step

void GameData::startCountUp() {
    enable();
    if (totalAward <= 0) return;
    ManagerSounds::instance->PlayLoopMarimba();
    guiManager->countUpEffect->show();
}

void GameData::update() {
    if (CurrentTime >= countStepTime) {
        if (from >= to) return endCountUp();
        if (from > 0) showWin(from);
        ++from;
        CurrentTime = 0;
    }
    CurrentTime += frameTime();
}

void GameData::endCountUp() {
    interruptWin();
    if (totalAward > 0) playSound(GameSounds::marimba);
    if (to > 0 || freeGames->onFreeGames) showWin(to);
    freeGames->previousAward = freeGames->currentAward;
    if (std::exchange(freeSpinRunning_, false)) {
        OnFreeGamesPlaying();
    } else {
        guiManager->punchYouWon();
        FinishCurrentSpin();
    }
}

void GameData::interruptWin() {
    nextStep_.cancel();
    disable();
    counting_ = false;
    CurrentTime = 0;
    ManagerSounds::instance->StopLoopMarimba();
    guiManager->countUpEffect->hide();
}

void GameData::showWin(int coins) {
    guiManager->UpdateYouWon(youWon.str() + std::to_string(coins));
}

// ---- The end of a spin

bool GameData::atRest() const {
    return !profile().Spining() && !spinMachine->held() && !ThereAreBonusOrFreeGames();
}

void GameData::FinishCurrentSpin() {
    interruptWin();
    nextStep_ = after(1s, [this] {
        if (totalAward > 0) showWin(totalAward);
        if (!std::exchange(takenUp_.creditBeforeNext, false)) return CheckExtraAwards();
        // The win of a feature that another follows is shown, and then credited before the next begins.
        nextStep_ = after(0.25s, [this] {
            credit();
            CheckExtraAwards();
        });
    });
}

// Free games go before a bonus game, and the credit waits for both.
void GameData::CheckExtraAwards() {
    if (freeGames->onFreeGames || bonusRunning_) return;
    if (salioTirosGratis) {
        startFreeGames();
    } else if (salioBonus) {
        startBonusGame();
    } else {
        CorrutineActualizeCredit(false);
    }
}

void GameData::CorrutineActualizeCredit(bool exitScene) {
    interruptWin();
    nextStep_ = after(0.25s, [this] {
        credit();
        GameManager::gameManager->SpinFinishAndEfectsAwardsFinish();
        // What the machine's start brought back and offered has been played and paid.
        GameManager::gameManager->owedFeaturesPlayed();
    });
    if (exitScene) GameManager::gameManager->leaveAfter(0.5s);
}

void GameData::settleWin() {
    interruptWin();
    credit();
}

void GameData::concludeWin() {
    if (totalAward > 0) showWin(totalAward);
    settleWin();
}

void GameData::credit() {
    if (profile().payOwedCoins() > 0) guiManager->ActualizeTotalCredit(true);
}

// ---- Free games and the bonus game

bool GameData::offerOwedFeatures() {
    if (!takeUpOwedFeatures()) return false;
    FinishCurrentSpin();
    return true;
}

bool GameData::takeUpOwedFeatures() {
    spin_.forgetBroughtBack();
    takenUp_.wonBeforeGame = 0;
    if (GameManager::gameManager->challengeMode || !OwedFeatures::bringNextForward(profile().currentSlot)) return false;
    const OwedFeatures owed = OwedFeatures::of(profile().currentSlot);
    interApuesta = owed.multiplier;
    takenUp_.seriesSpinsLeft = owed.freeSpins;
    takenUp_.seriesWon = owed.seriesWon;
    takenUp_.seriesTotalOwed = owed.seriesOver;
    salioTirosGratis = owed.freeSpins > 0 || owed.seriesOver;
    // What was won before the game, and paid as the game started again, which its result lists all the same.
    takenUp_.wonBeforeGame = salioTirosGratis ? owed.seriesWon : owed.wonBeforeBonus;
    bonusToTakeUp_ = BonusInPlay::read(owed.bonusInPlay, bonus->thisGame, bonus->diamantesGO.size(), CurrentBET());
    // What no game can have stored is cut away; what it had shown has been paid.
    if (!bonusToTakeUp_ && !owed.bonusInPlay.empty()) OwedFeatures::keepBonusInPlay(profile().currentSlot, 0, {});
    salioBonus = owed.bonusScatters > 0 || bonusToTakeUp_;
    if (!salioTirosGratis && !salioBonus) return takeUpOwedFeatures();
    cantidadBonus = owed.bonusScatters;
    GameManager::gameManager->allowBack(false);
    return true;
}

void GameData::startFreeGames() {
    if (std::exchange(takenUp_.seriesTotalOwed, false)) {
        freeGames->showTotal(std::exchange(takenUp_.seriesWon, 0));
    } else if (takenUp_.seriesSpinsLeft > 0) {
        freeGames->resumeTirosGratis(std::exchange(takenUp_.seriesSpinsLeft, 0), std::exchange(takenUp_.seriesWon, 0));
    } else {
        freeGames->ActivarTirosGratis(profile().owedCoins(), cantidadTirosGratis);
    }
    freeGames->FreeGamesFinished.subscribe(*this, &GameData::FreeGames_FreeGamesFinished);
    guiManager->ActualizeFreeGames(freeGames->cantidadTirosGratis);
    guiManager->BlockAllButtons();
    applaudFeature();
}

void GameData::OnFreeGamesPlaying() {
    guiManager->ActualizeFreeGames(freeGames->cantidadTirosGratis);
    if (--freeGames->cantidadTirosGratis < 0) {
        freeGames->FinishFreeGames();
        return;
    }
    interruptWin();
    freeSpinRunning_ = true;
    spinMachine->B_ActiveRow(false, true);
}

void GameData::FreeGames_FreeGamesFinished(int totalFreeGamesAward) {
    guiManager->DesbloqAllButtons();
    freeGames->FreeGamesFinished.leave(*this);
    salioTirosGratis = false;
    if (recordsFeatures()) {
        OwedFeatures::keepSeriesWon(profile().currentSlot, featureRecord(), 0);
        OwedFeatures::keepSeriesOver(profile().currentSlot, featureRecord(), false);
        // A bonus game that follows the series lists the series in its result.
        if (salioBonus) OwedFeatures::keepWonBeforeBonus(profile().currentSlot, featureRecord(), totalFreeGamesAward);
    }
    if (!salioBonus) takenUp_.wonBeforeGame = 0;
    totalAward = totalFreeGamesAward;
    finishFeature();
}

void GameData::startBonusGame() {
    applaudFeature();
    bonusRunning_ = true;
    if (bonusToTakeUp_) {
        // What it has shown is owed already, or was paid as the game started again; its result lists it all the same.
        bonusCoinsOwed_ = bonusToTakeUp_->shown().coins;
        takenUp_.gameShownBefore = bonusCoinsOwed_;
        bonus->takeUpBonus(*std::exchange(bonusToTakeUp_, std::nullopt));
    } else {
        bonusCoinsOwed_ = takenUp_.gameShownBefore = 0;
        bonus->ActivarBonus(cantidadBonus);
    }
    bonus->BonusFinished.subscribe(*this, &GameData::Bonus_BonusFinished);
    logLine("pongo el handler");
}

void GameData::keepBonusCoins(int wonSoFar) {
    owe(wonSoFar, bonusCoinsOwed_);
}

void GameData::Bonus_BonusFinished(int totalBonusAward) {
    bonus->BonusFinished.leave(*this);
    salioBonus = false;
    bonusRunning_ = false;
    keepBonusCoins(totalBonusAward);
    // A game taken up or offered again shows the whole of its result, as it would have played through: all that the
    // spin and its features have won.
    totalAward = saturatingAdd(saturatingAdd(profile().owedCoins(), std::exchange(takenUp_.gameShownBefore, 0)),
                               std::exchange(takenUp_.wonBeforeGame, 0));
    finishFeature();
}

void GameData::applaudFeature() {
    after(0.25s, [] { ManagerSounds::instance->PlayExtraChanel(GameSounds::aplauseBonus); });
}

void GameData::finishFeature() {
    ChallengeModeAddMoney();
    FinishCurrentSpin();
    if (ThereAreBonusOrFreeGames()) return;
    // What a closed game left in a later record follows, once the win of this one is in the balance.
    if (offerOwedFeatures()) {
        takenUp_.creditBeforeNext = true;
        return;
    }
    ChallengeModeActiveTime();
    ChallengeFinishSpinWin();
    GameManager& manager = *GameManager::gameManager;
    manager.allowBack(true);
    manager.introduce();
    if (!manager.challengeMode && profile().SpinPoints() >= spinsPerSession) {
        spinBar->OnBarFull();
        manager.ActiveBlackenAfterBonusOrFreeGames();
    }
}

}  // namespace vellorin
