// A series of spins that cost nothing. FreeGames keeps its count and its running total, from the award to the collect;
// the play state plays the spins. FreeGamesManager holds the two pop-ups, on an object that is loaded for each series.
#pragma once

#include <string_view>

#include "platform/graphics.h"

namespace vellorin {

class FreeGamesManager : public Behaviour {
public:
    Event<> FreeGamesStart, FreeGamesFinishAll;
    Ref<Label> textCountFreeGamesPopUp, textMoneyToCollect;
    Ref<Object> popUpInicio, popUpFinish;  // the start and the result

    void StartFreeGames() { FreeGamesStart.raise(); }
    void FinishAll() { FreeGamesFinishAll.raise(); }

    void ShowCountFreeGames(int count) { textCountFreeGamesPopUp->setNumber(count); }
    void ShowResult(int count) { textMoneyToCollect->setNumber(count); }
    void ActivePopUpInicio() { popUpInicio->show(); }
    void DesactivePopUpInicio() { popUpInicio->hide(); }
    void ActivePopUpFinish() { popUpFinish->show(); }
    void DestroyThis() { object().destroy(); }
};

class FreeGames : public Behaviour {
public:
    static constexpr std::string_view resource = "FreeGames";

    Event<int> FreeGamesFinished;  // with the total, when the player collects it
    Ref<Object> backgroundMachine;
    Ref<Object> guiTextFreeGamesCount;
    Ref<Object> container;  // of the pop-ups

    bool onFreeGames = false;
    int previousAward = 0, currentAward = 0;  // the running total, without and with the current spin
    int cantidadTirosGratis = 0;              // free spins still to be played

    // Awards a series for `count` scatters. What their spin won is the start of the total.
    void ActivarTirosGratis(int totalAwardGame, int count);
    // Offers again a series that a closed game left with these spins to play, and what it had won.
    void resumeTirosGratis(int spinsLeft, int wonSoFar);
    // Shows the result of a series that a closed game left with every spin played and its total not collected.
    void showTotal(int won);
    void StartFreeGames();
    // Shows the result.
    void FinishFreeGames();
    // Collects it.
    void FinishAll();

private:
    void LoadAndSpawn(std::string_view currentPath);
    void award(int total, int shownCount, int spins);

    Ref<FreeGamesManager> freeGamesManager;
};

}  // namespace vellorin
