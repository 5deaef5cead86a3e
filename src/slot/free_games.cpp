/*
 * Carries a series of free spins from its start pop-up to the collected total. Once the player
 * starts it, GameData plays the spins, counting cantidadTirosGratis down, and calls
 * FinishFreeGames when it falls below zero. FinishAll then hands the total over and resets the
 * state for the next series.
 */
#include "slot/free_games.h"

#include "profile/manager_sounds.h"
#include "profile/user_data.h"
#include "slot/game_data.h"

namespace vellorin {

// The pop-up shows the scatters alone: 3 of them with 2 extra games show 3 and play 5.
void FreeGames::ActivarTirosGratis(int totalAwardGame, int count) {
    award(totalAwardGame, count, count + profile().ExtraGamesMaquinaActual);
}

void FreeGames::resumeTirosGratis(int spinsLeft, int wonSoFar) {
    award(wonSoFar, spinsLeft, spinsLeft);
}

void FreeGames::showTotal(int won) {
    LoadAndSpawn(resource);
    ManagerSounds::instance->StopLoopMarimba();
    onFreeGames = true;
    previousAward = currentAward = won;
    cantidadTirosGratis = 0;
    FinishFreeGames();
}

void FreeGames::award(int total, int shownCount, int spins) {
    LoadAndSpawn(resource);
    ManagerSounds::instance->StopLoopMarimba();
    playSound(GameSounds::bonusStarting);
    onFreeGames = true;
    previousAward = currentAward = total;
    freeGamesManager->ShowCountFreeGames(shownCount);
    cantidadTirosGratis = spins;
    freeGamesManager->ActivePopUpInicio();
    guiTextFreeGamesCount->show();
}

void FreeGames::LoadAndSpawn(std::string_view currentPath) {
    // Loading again would subscribe to a second object; FinishAll clears the reference for the
    // next series.
    if (freeGamesManager) return;
    freeGamesManager = engine().load(currentPath, *container)->get<FreeGamesManager>();
    freeGamesManager->FreeGamesStart.subscribe(*this, &FreeGames::StartFreeGames);
    freeGamesManager->FreeGamesFinishAll.subscribe(*this, &FreeGames::FinishAll);
}

void FreeGames::StartFreeGames() {
    backgroundMachine->show();
    freeGamesManager->DesactivePopUpInicio();
    GameData::data->OnFreeGamesPlaying();
    playSound(GameSounds::buttonOk);
}

void FreeGames::FinishFreeGames() {
    playSound(GameSounds::bonusFinishing);
    freeGamesManager->ShowResult(currentAward);
    freeGamesManager->ActivePopUpFinish();
}

void FreeGames::FinishAll() {
    freeGamesManager->FreeGamesStart.leave(*this);
    freeGamesManager->FreeGamesFinishAll.leave(*this);
    playSound(GameSounds::buttonOk);
    backgroundMachine->hide();
    guiTextFreeGamesCount->hide();
    freeGamesManager->DestroyThis();
    freeGamesManager = nullptr;
    // The total goes out before it is zeroed. CheckExtraAwards does nothing while onFreeGames is
    // set, so that must fall before GameData's one-second wait ends.
    FreeGamesFinished.raise(currentAward);
    onFreeGames = false;
    previousAward = currentAward = 0;
}

}  // namespace vellorin
