/*
 * Runs the daily goals panel as a cycle between two states, the board of columns and the
 * countdown. Enabling the panel rebuilds the columns from the stored statuses, and collecting one
 * shifts those to its right. Once the profile reports all goals paid, the watch replaces the
 * board, and its end resets the goals and builds the board again. The list of columns on show is
 * shared by these steps and is indexed by place, not by goal number.
 */
#include "progression/goals/objetivos_diarios.h"

#include "lobby/lobby_manager.h"
#include "profile/manager_sounds.h"
#include "profile/user_data.h"

namespace vellorin {

namespace {

constexpr std::array<Localized, dailyGoal::count> descriptionsGoals{{
    {.es = "Subir de nivel un slot", .pt = "Aumente o nível de um slot", .en = "Raise the level a slot"},
    {.es = "Completar un Cofre Spin", .pt = "Complete um Baú Giratório", .en = "Complete a Spin Chest"},
    {.es = "Mandar a trabajar a un personaje",
     .pt = "Envie seus personagens para o trabalho",
     .en = "Send your characters to work"},
    {.es = "Comprar nuevas lineas en un slot", .pt = "Compre novas linhas em um slot", .en = "Buy new lines in a slot"},
    {.es = "Comprar un poder especial", .pt = "Compre o poder de um personagem", .en = "Buy a character´s power up"},
    {.es = "Completar 10 Cofre Spin", .pt = "Complete o Baú de 10 Giros", .en = "Complete 10 Spin Chest"},
    {.es = "Completa todos los objetivos diarios",
     .pt = "Complete todas as metas diárias",
     .en = "Complete all dialy goals"},
}};

// The goal of ten chests tells how many are done, once there are any.
std::string describe(int goal) {
    const int chests = profile().GoalfiftySpinChestCheck();
    // With 3 chests done the English text is "Complete 10/3 Spin Chest". Without chests, or once
    // the goal waits to be collected, the plain description is used.
    if (goal != dailyGoal::completeTenSpinChests || chests == 0 ||
        profile().GetStatusGoal(goal) == StatusDiaryGoal::forPay) {
        return descriptionsGoals[goal].str();
    }
    constexpr Localized opening{.es = "Completar 10/", .pt = "Complete 10/", .en = "Complete 10/"};
    constexpr Localized ending{.es = " Cofre Spin", .pt = " Baú Giros", .en = " Spin Chest"};
    return opening.str() + std::to_string(chests) + ending.str();
}

}  // namespace

void ObjetivosDiarios::awake() {
    lobbyManager = LobbyManager::find();
    // The panel works without a lobby, so later uses of this reference test it first.
    if (!lobbyManager) {
        logLine("Cambiaste el nombre del panel del lobby, debe llamartse >Canvas - LobbyManager - On");
    }
}

// The last goal is settled before the columns are built, so it can already appear as earned. The
// countdown comes last because it hides the board that ActiveDiaryGoals has just shown.
void ObjetivosDiarios::onEnable() {
    stopCountdown();
    CheckIfPayTheLastDiaryGoal();
    ActiveDiaryGoals();
    if (profile().AllGoalsHasBeenPaid()) WatchWaitADay();
}

void ObjetivosDiarios::CheckIfPayTheLastDiaryGoal() {
    if (profile().CheckLastGoal()) profile().SaveGoal(dailyGoal::completeAllOthers);
}

void ObjetivosDiarios::ActiveDiaryGoals() {
    board->show();
    columns.clear();
    for (int goal = 0; goal < dailyGoal::count; ++goal) {
        ColumnGoal& column = *columnsBkup[goal];
        column.ResetGoal();
        column.myStatus = profile().GetStatusGoal(goal);
        if (column.myStatus == StatusDiaryGoal::desactivate) {
            column.GoalTurnOff();
            continue;
        }
        column.SetGoal(describe(goal), typeAwardGoal[goal], howMuchPayGoal[goal]);
        column.Initiate();
        // The size before the column is added is its place, so collected goals leave no gap. With
        // goals 0 and 2 collected, goal 1 stands at place 0 and goal 3 at place 1.
        column.object().position = positions[columns.size()]->position;
        column.object().show();
        columns.emplace_back(column);
    }
    UpdateAllPosition();
}

// The item is a place among the columns on show. The column itself goes 0.3 seconds later, in
// SortColumns.
void ObjetivosDiarios::Pay(int item) {
    playSound(MenuSounds::payGoalsAward);
    after(0.3s, [this, item] { SortColumns(item); });
    if (profile().AllGoalsHasBeenPaid()) WatchWaitADay();
    if (!lobbyManager) return;
    lobbyManager->UpdateAllBarsGui();
    lobbyManager->StopEventSystem();
}

void ObjetivosDiarios::SortColumns(int firstColumn) {
    // The list may have been rebuilt shorter during the delay, so a place past its end is ignored.
    if (firstColumn >= std::ssize(columns)) return;
    // The columns to the right are set moving before the erase, while their indices are still
    // their old places. UpdateAllPosition then hands out the new ones.
    for (int later = firstColumn + 1; later < std::ssize(columns); ++later) {
        columns[later]->B_ActualizePosition();
        columns[later]->mover->disable();
        columns[later]->mover->enable();
    }
    columns[firstColumn]->GoalTurnOff();
    columns.erase(columns.begin() + firstColumn);
    UpdateAllPosition();
}

void ObjetivosDiarios::ActualizePos(int number) const {
    // Aims a column one place to the left, so the one at 3 heads for position 2. The first has
    // nowhere to go.
    if (number > 0) columns.at(number)->mover->targetMove = positions.at(number - 1);
}

void ObjetivosDiarios::UpdateAllPosition() const {
    for (int place = 0; place < std::ssize(columns); ++place) columns[place]->UpdatePosition(place);
}

void ObjetivosDiarios::WatchWaitADay() {
    diaryBonusWatch->StartWatch(watchName::dailyGoals);
    diaryBonusWatch->TimeHasFinished.subscribe(*this, &ObjetivosDiarios::DiaryBonusWatch_TimeHasFinished);
    diaryBonusWatch->object().show();
    board->hide();
    // The button was hidden by stopCountdown and appears only if the watch still allows an
    // advance.
    after(0.6s, [this] { buttonAdvanceTime->object().setActive(diaryBonusWatch->CheckIfCanAdvance()); });
    keepLobbyClockInStep();
}

// Undoes WatchWaitADay, except that the board stays hidden until ActiveDiaryGoals shows it.
// Pending waits are dropped as well, or the delayed one could bring the button back.
void ObjetivosDiarios::stopCountdown() {
    diaryBonusWatch->TimeHasFinished.leave(*this);
    diaryBonusWatch->object().hide();
    buttonAdvanceTime->object().hide();
    cancelWaits();
}

void ObjetivosDiarios::DiaryBonusWatch_TimeHasFinished() {
    stopCountdown();
    ReloadAllGoals();
}

void ObjetivosDiarios::ReloadAllGoals() {
    // The reset has to come before the rebuild, which reads each status afresh.
    for (int goal = 0; goal < dailyGoal::count; ++goal) profile().ResetGoal(goal);
    ActiveDiaryGoals();
    keepLobbyClockInStep();
}

// Left running after a wait was cut short, the lobby's own countdown would reset the goals a second time.
void ObjetivosDiarios::keepLobbyClockInStep() const {
    if (lobbyManager) lobbyManager->DailyGoalsCheck();
}

void ObjetivosDiarios::Advance12Hours() {
    if (!profile().VIPPasaporte()) return buttonAdvanceTime->ShootEffectITCanT();
    buttonAdvanceTime->ShootEffectYes();
    ShowVid();
}

void ObjetivosDiarios::ShowVid() {
    // Hidden at once, so that it cannot be pressed again during the delay.
    buttonAdvanceTime->object().hide();
    after(0.3s, [this] {
        diaryBonusWatch->SubstractTime12Hours();
        effectGetChipper->show();
    });
}

}  // namespace vellorin
