#include "slot/bonus/bonus.h"

#include "slot/bonus/doble_bonus_manager.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "profile/manager_sounds.h"
#include "profile/user_data.h"
#include "slot/game_data.h"
#include "slot/game_manager.h"
#include "slot/owed_features.h"

namespace vellorin {
namespace {

using enum PocketsGames;

constexpr float egyptSandSpeed = 0.2f;
constexpr std::pair<int, float> pirateSandSpeeds[]{{3, 0.09f}, {4, 0.07f}, {5, 0.05f}};  // by the picks
constexpr Seconds lastBarrelsTime = 2s;     // barrels can still be broken this long after the last has appeared
constexpr Seconds lastBlowfishTime = 4.5s;  // no blowfish appears this close to the end
constexpr Seconds clockKeptEvery = 0.5s;    // a timed game's time left is stored this often

GameManager& host() {
    return *GameManager::gameManager;
}

}  // namespace

void Bonus::ActivarBonus(int count) {
    LoadAndSpawn(resource);
    bonusManager->SetBonusMain(*this);
    playSound(GameSounds::bonusStarting);

    const BonusRules rules = rulesOf(thisGame);
    m_CantidadDeToques = count + profile().ExtraBonusMaquinaActual;
    // With more picks than there are things to pick, the game could never end.
    if (!rules.timed) m_CantidadDeToques = std::min(m_CantidadDeToques, static_cast<int>(diamantesGO.size()));
    tally_ = chest_ = {};
    resultCounted_ = false;
    countPerfectBonus = 0;
    countMaximumPerfectBonus = rules.timed ? rules.perfectCount : m_CantidadDeToques;
    takenUp_.reset();
    phase_ = BonusInPlay::Phase::playing;
    length_ = playTime();
    if (watchEgypt) watchEgypt->SetTotalTimes(thisGame == Egypt ? m_CantidadDeToques : 1);
    bonusManager->ActivePopUpInicio();
}

void Bonus::takeUpBonus(const BonusInPlay& played) {
    LoadAndSpawn(resource);
    bonusManager->SetBonusMain(*this);

    const BonusRules rules = rulesOf(thisGame);
    m_CantidadDeToques = played.picksLeft;
    tally_ = played.shown();
    chest_ = played.chest;
    resultCounted_ = false;
    countPerfectBonus = played.wins;
    // Every pick granted counts, also a windmill stopped out of line before the game was closed.
    countMaximumPerfectBonus = rules.timed ? rules.perfectCount : played.donePicks() + played.picksLeft;
    takenUp_ = played;
    phase_ = BonusInPlay::Phase::playing;
    length_ = rules.timed ? Seconds(static_cast<float>(played.millisecondsLeft) / 1000.f) : 0s;
    if (played.playIsOver(thisGame)) return comeBackAsResult(played);
    playSound(GameSounds::bonusStarting);
    const int turns = std::max(static_cast<int>(std::lround(length_ / timePerPick)), 1);
    if (watchEgypt) watchEgypt->SetTotalTimes(thisGame == Egypt ? turns : 1);
    bonusManager->ActivePopUpInicio();
}

// A game whose play was over when it was closed has nothing more to play: the playfield comes back as it was left, and
// the game goes on to its verdict and its result, counting only what it had not counted yet.
void Bonus::comeBackAsResult(const BonusInPlay& played) {
    m_CantidadDeToques = 0;
    length_ = 0s;
    perfect_ = played.perfect(thisGame);
    OffSlot();
    configurePicks();
    theGame->show();
    backgroundBonusGame->show();
    startedAt_ = gameTime();
    if (played.phase == BonusInPlay::Phase::judged) {
        // Its goal was counted in the frame that lit the banner, which the kill may have cut short: it is lit again.
        phase_ = BonusInPlay::Phase::judged;
        perfectBonus->ActivePerfectBonus();
        return FinalScreen(2s);
    }
    if (played.phase == BonusInPlay::Phase::result) {
        // Put up with its lamp counted, and its chest picked if the kill came after the pick.
        resultCounted_ = true;
        return FinalScreen(0s);
    }
    phase_ = perfect_ ? BonusInPlay::Phase::overPerfect : BonusInPlay::Phase::over;
    keepInPlay();
    TheGameFinished();
}

void Bonus::start() {
    // The pieces that have appeared are owed a verdict that counts them, through any restart.
    if (spawner) spawner->spawned.subscribe(*this, [this] { keepInPlay(clockKept_.pending() ? clockKeptEvery : 0s); });
}

void Bonus::LoadAndSpawn(std::string_view currentPath) {
    if (bonusManager) return;
    bonusManager = engine().load(currentPath, *container)->get<BonusManager>();
    bonusManager->BonusStart.subscribe(*this, &Bonus::EmpezarBonus);
    bonusManager->BonusFinish.subscribe(*this, &Bonus::FinishBonus);
}

void Bonus::EmpezarBonus() {
    // From now on the game owes what it shows, and it is stored as it stands instead, with the prizes drawn, and
    // again at every pick.
    if (GameData::data->recordsFeatures())
        OwedFeatures::keepBonus(profile().currentSlot, GameData::data->featureRecord(), 0);
    playSound(GameSounds::buttonOk);
    OffSlot();
    bonusManager->DesactivePopUpInicio();
    configurePicks();
    theGame->show();
    backgroundBonusGame->show();
    startedAt_ = gameTime();
    startTheme();
    keepInPlay();
    if (rulesOf(thisGame).timed) keepTimeLeft();
    started.raise();
}

void Bonus::configurePicks() {
    if (!takenUp_) return ConfiguroLosPremiosQueVanAPagar();
    std::size_t shownAgain = 0;
    for (std::size_t index = 0; index < diamantesGO.size(); ++index) {
        const BonusInPlay::Hidden& hidden = takenUp_->picks[index];
        Diamante& pick = *diamantesGO[index];
        pick.ConfigurePrize(hidden.prize.coins, hidden.prize.stars, hidden.prize.diamonds, *this);
        pick.takeUp(hidden.state);
        // Where the picks appear one by one and drift away, one won before shows its prize again as it drifts off,
        // from one of the places where they appear.
        if (hidden.state != BonusInPlay::Pick::won || !rulesOf(thisGame).spawned || !spawner) continue;
        if (spawner->pointOfSpawm.empty()) continue;
        pick.object().setWorldPosition(
            spawner->pointOfSpawm[shownAgain++ % spawner->pointOfSpawm.size()]->worldPosition());
        pick.object().show();
    }
    // Those still to be won come back where they drifted.
    if (!takenUp_->spawning) return;
    for (const BonusInPlay::Adrift& piece : takenUp_->spawning->adrift) {
        diamantesGO[static_cast<std::size_t>(piece.pick)]->takeUpAdrift(piece);
    }
}

void Bonus::ConfiguroLosPremiosQueVanAPagar() {
    for (const auto& pick : diamantesGO) {
        const Prize prize = drawPickPrize(thisGame, GameData::data->CurrentBET());
        pick->ConfigurePrize(prize.coins, prize.stars, prize.diamonds, *this);
    }
}

// Every so often, by the time it will have left at the next store, so that a game closed in between comes back with
// no more time than it had: closing the game is never a way to stop its clock.
void Bonus::keepTimeLeft() {
    keepInPlay(clockKeptEvery);
    clockKept_ = after(clockKeptEvery, [this] { keepTimeLeft(); });
}

void Bonus::keepInPlay(Seconds ahead) const {
    if (!GameData::data->recordsFeatures()) return;
    BonusInPlay played{.picksLeft = m_CantidadDeToques, .wins = countPerfectBonus, .phase = phase_};
    if (rulesOf(thisGame).timed && phase_ == BonusInPlay::Phase::playing) {
        const double left = length_.count() - (gameTime() - startedAt_) - ahead.count();
        played.millisecondsLeft = std::max(static_cast<int>(left * 1000), 0);
    }
    for (const auto& pick : diamantesGO) played.picks.push_back({pick->prize(), pick->state()});
    if (spawner && phase_ == BonusInPlay::Phase::playing) played.spawning = spawning(ahead);
    played.chest = chest_;
    OwedFeatures::keepBonusInPlay(profile().currentSlot, GameData::data->featureRecord(), played.text());
}

// As the spawner will stand `ahead` from now, as the clock is stored: what the time left brings comes.
BonusInPlay::Spawning Bonus::spawning(Seconds ahead) const {
    BonusInPlay::Spawning spawning{
        .count = spawner->count(),
        .nextInMilliseconds = static_cast<int>(std::lround((spawner->nextIn() - ahead).count() * 1000))};
    for (int index = 0; index < spawning.count; ++index) {
        const Diamante& piece = *diamantesGO[static_cast<std::size_t>(index)];
        if (piece.done() || !piece.object().activeSelf()) continue;
        const MoveBarril* drift = piece.object().get<MoveBarril>();
        spawning.adrift.push_back({.pick = index,
                                   .x = static_cast<int>(std::lround(piece.object().position.x)),
                                   .y = static_cast<int>(std::lround(piece.object().position.y)),
                                   .touchesLeft = piece.touchesLeft(),
                                   .speed = drift ? drift->speed() : 0});
    }
    return spawning;
}

Seconds Bonus::playTime() const {
    return timePerPick * m_CantidadDeToques + (thisGame == Pirate ? lastBarrelsTime : 0s);
}

Seconds Bonus::timeLeft() const {
    if (phase_ != BonusInPlay::Phase::playing || !rulesOf(thisGame).timed) return 0s;
    return std::max(length_ - Seconds(static_cast<float>(gameTime() - startedAt_)), Seconds{});
}

void Bonus::startTheme() {
    switch (thisGame) {
        case Fruit:
        case Paris:
            return sayPicksLeft();
        case Egypt:
            host().BonusEgyptExplication();
            watchEgypt->SetVelocityAnimation(egyptSandSpeed);
            break;
        case Pirate:
            host().BonusThePirateExplication();
            startSpawning(lastBarrelsTime);
            for (const auto& [picks, speed] : pirateSandSpeeds) {
                if (picks == m_CantidadDeToques) watchEgypt->SetVelocityAnimation(speed);
            }
            break;
        case Ocean:
            host().BonusTheOceanSlotExplication();
            startSpawning(lastBlowfishTime);
            break;
        case SugarBariloche:
            host().BonusSugarBarilocheSlotExplication();
            break;
    }
    after(length_, [this] { timeOut(); });
}

void Bonus::sayPicksLeft() const {
    if (thisGame == Fruit) {
        host().BonusFruitSlotExplication(m_CantidadDeToques);
    } else {
        host().BonusParisSlotExplication(m_CantidadDeToques);
    }
}

// Until `lastTime` before the end. A game taken up again goes on from where its spawner stood, and one taken up after
// that moment has brought all that it brings.
void Bonus::startSpawning(Seconds lastTime) {
    const Seconds spawningLeft = length_ - lastTime;
    if (!takenUp_) {
        spawner->StartSpawn();
    } else if (takenUp_->spawning) {
        spawner->takeUp(takenUp_->spawning->count,
                        Seconds(static_cast<float>(takenUp_->spawning->nextInMilliseconds) / 1000.f), spawningLeft);
    } else {
        spawner->takeUp(takenUp_->spawned(), std::nullopt, spawningLeft);
    }
    if (spawningLeft > 0s) {
        after(spawningLeft, [this] { stopSpawning(); });
        return;
    }
    // The ship sails once the playfield has been set for the game.
    spawner->StopSpawn();
    after(0s, [this] { spawningEnded.raise(); });
}

void Bonus::stopSpawning() {
    spawner->StopSpawn();
    spawningEnded.raise();
}

void Bonus::timeOut() {
    clockKept_.cancel();
    if (thisGame == Pirate) {
        host().BonusThePirateExplicationTimeOut();
    } else {
        host().BonusEgyptExplicationTimeOut();
    }
    m_CantidadDeToques = 0;
    endPlay();
    after(2s, [this] { TheGameFinished(); });
}

// No touch counts any more: the verdict is kept with the game, so that a game closed before its result is judged by
// what was played.
void Bonus::endPlay() {
    perfect_ = WasAPerfectBonus();
    phase_ = perfect_ ? BonusInPlay::Phase::overPerfect : BonusInPlay::Phase::over;
    keepInPlay();
}

void Bonus::CargoPremios(int money, int stars, int diamonds) {
    addToTally({.coins = money, .stars = stars, .diamonds = diamonds});
    if (money != 0 || stars != 0 || diamonds != 0) ++countPerfectBonus;
    if (rulesOf(thisGame).timed) return keepInPlay(clockKept_.pending() ? clockKeptEvery : 0s);
    if (--m_CantidadDeToques > 0) {
        keepInPlay();
        return sayPicksLeft();
    }
    endPlay();
    host().FelicitarUsuario();
    after(1s, [this] { TheGameFinished(); });
}

void Bonus::AddExtraAwardDobleBonus(int moneyExtra, int diamantExtra, int starExtra) {
    chest_ = {.coins = moneyExtra, .stars = starExtra, .diamonds = diamantExtra};
    addToTally(chest_);
    keepInPlay();
}

// What the result will list is owed from the frame that shows it.
void Bonus::addToTally(const Prize& prize) {
    tally_.coins += prize.coins;
    tally_.stars += prize.stars;
    tally_.diamonds += prize.diamonds;
    GameData::data->keepBonusCoins(tally_.coins);
    profile().owe(Consumibles::star, prize.stars);
    profile().owe(Consumibles::diamond, prize.diamonds);
}

void Bonus::TheGameFinished() {
    if (!perfect_) return FinalScreen(0s);
    // Counted in the frame that shows the banner, and the game kept as counted.
    profile().slotGoals->SaveNewGoalDone(machineGoal::perfectBonus, profile().CurrentPageSlotGoals());
    phase_ = BonusInPlay::Phase::judged;
    keepInPlay();
    perfectBonus->ActivePerfectBonus();
    FinalScreen(2s);
}

bool Bonus::WasAPerfectBonus() {
    if (spawner) countMaximumPerfectBonus = std::exchange(spawner->countBonusPerfect, 0);
    return countPerfectBonus == countMaximumPerfectBonus;
}

void Bonus::FinalScreen(Seconds waitTime) {
    after(waitTime, [this] {
        // Its result is owed now as a whole, and is put up again until it is collected: the game is kept as a result,
        // in the frame that counts its lamp of the meter.
        phase_ = BonusInPlay::Phase::result;
        keepInPlay();
        if (std::exchange(resultCounted_, false)) {
            bonusManager->popUpFinish->getInChildren<DobleBonusManager>()->countedBefore(chest_.coins, chest_.stars,
                                                                                         chest_.diamonds);
        }
        // The chest's prize stands beside the rows.
        bonusManager->ShowResult(tally_.coins - chest_.coins, tally_.stars - chest_.stars,
                                 tally_.diamonds - chest_.diamonds);
        bonusManager->ActivePopUpFinish();
        playSound(GameSounds::bonusFinishing);
    });
}

void Bonus::FinishBonus() {
    // The result has been seen and is collected: the game is not put up again.
    if (GameData::data->recordsFeatures()) {
        OwedFeatures::keepBonusInPlay(profile().currentSlot, GameData::data->featureRecord(), {});
        OwedFeatures::keepWonBeforeBonus(profile().currentSlot, GameData::data->featureRecord(), 0);
    }
    playSound(GameSounds::buttonOk);
    PagoLosPremios();
    theGame->hide();
    backgroundBonusGame->hide();
    OnSlot();
    BonusFinished.raise(tally_.coins);
    std::exchange(bonusManager, nullptr)->DestroyThis();
}

void Bonus::PagoLosPremios() const {
    profile().payOwed(Consumibles::star);
    profile().payOwed(Consumibles::diamond);
}

void Bonus::OffSlot() const {
    SlotGeneral->hide();
    backgroundGeneral->hide();
    host().OffGeneralUI();
}

void Bonus::OnSlot() const {
    perfectBonus->ResetPerfectBonus();
    SlotGeneral->show();
    backgroundGeneral->show();
    host().ShowGeneralUI();
    playSound(GameSounds::buttonOk);
}

}  // namespace vellorin
