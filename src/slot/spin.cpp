#include "slot/spin.h"

#include <algorithm>
#include <utility>

#include "profile/manager_sounds.h"
#include "profile/user_data.h"
#include "results/specific_result.h"
#include "slot/check_awards.h"
#include "slot/controls/buton_turbo.h"
#include "slot/extra_functions/extra_function.h"
#include "slot/extra_functions/manager_extra_function_slot.h"
#include "slot/game_data.h"
#include "slot/game_manager.h"

namespace vellorin {

void Spin::start() {
    for (const auto& reel : todasLasHileras) {
        reel->SrollAllHilerasFinished.subscribe(*this, [this] {
            if (!reelsTurning()) Hilera_SrollAllHilerasFinished();
        });
    }
}

void Spin::B_ActiveRow(bool autoSpin, bool freeGames) {
    GameData& data = *GameData::data;
    GameManager& manager = *GameManager::gameManager;
    if (challengeEndBlockSpins || held_ || manager.leaving()) return;

    // Presses that are refused below charge the turbo too.
    if (turboActivaed) {
        AcelerateLaRosca();
    } else {
        buttonTurbo->LoadTurbo();
    }

    if (autoSpin && profile().Spining()) return;
    checkAwards->ResetEffects();
    if (!data.Spin()) return;
    if (!turboActivaed) buttonAcelerate->show();
    if (!freeGames && data.ThereAreBonusOrFreeGames()) return;
    // A double-bonus chest that the game was closed on comes before any paid spin.
    if (!freeGames && manager.bringBackDobleBonusChest()) return;
    // So does the newcomer's introduction that a spin brought back put off, when its win is hurried past.
    if (!freeGames && manager.introduce()) return;
    if (!data.RestBet()) {
        playSound(GameSounds::itCanNot);
        return;
    }

    if (extraFunction) extraFunction->SpinActive();
    checkAwards->CancelEfects();
    buttonSpin->setInteractable(false);
    for (const auto& reel : todasLasHileras) reel->ActiveRow();
    manager.StartSpin();
    spinStarted.raise();
    if (turboActivaed && buttonTurbo->SpendTurboPoint()) DesactiveTurbo();
}

bool Spin::reelsTurning() const {
    return std::ranges::any_of(todasLasHileras, [](const auto& reel) { return reel->turning(); });
}

void Spin::Hilera_SrollAllHilerasFinished() {
    buttonAcelerate->hide();
    const Grid grid = ConverAllHilerastoMatrix();
    if (!extraFunction) {
        check(grid);
    } else if (std::exchange(extraFunction->extraFunctionFinished, false)) {
        check(grid);
        // The theme's turn, which a spin brought back has had already, is what ends a spin after its evaluation.
        if (std::exchange(themedTakeUp_, false)) WaitAndActiveSpinAgain(0s);
        return;
    } else {
        // Its own wait is the older, so the grid comes back here and is evaluated before the spin ends.
        extraFunction->Active(grid);
        GameData::data->spinThemed(ConverAllHilerastoMatrix());
    }
    WaitAndActiveSpinAgain(0s);
}

void Spin::evaluateThen(Action then) {
    onEvaluated_.push_back(std::move(then));
    Hilera_SrollAllHilerasFinished();
}

void Spin::check(const Grid& grid) {
    checkAwards->Check(grid);
    for (const Action& then : std::exchange(onEvaluated_, {})) then();
}

void Spin::takeUp(const Grid& grid, bool themed, std::string_view scenery) {
    buttonSpin->setInteractable(false);
    GameManager::gameManager->resumeSpin();
    spinTakenUp.raise();
    if (extraFunction) {
        extraFunction->myExtraFunction->showScenery(scenery);
        extraFunction->extraFunctionFinished = themed;
    }
    themedTakeUp_ = themed;
    // Its reels land on its grid as a spin's land, symbols that the theme lacks showing as their stand-ins, from the
    // scene's first frame, once the script of grids has set itself up.
    after(0s, [this, grid] {
        SpecificResult::instance->beginSpin(&grid);
        checkAwards->CancelEfects();
        for (const auto& reel : todasLasHileras) reel->ActiveRow();
    });
}

void Spin::holdForEvaluation() {
    held_ = true;
    checkAwards->ResetEffects();
    checkAwards->CancelEfects();
    GameData::data->concludeWin();
    GameManager::gameManager->blockTopBar();
}

void Spin::AddWinnerExtras(int hilera, int posicion, std::string_view nameWinner) {
    auto& stops = todasLasHileras.at(static_cast<std::size_t>(hilera))->BarajaGanadoraEnHilera;
    stops.at(static_cast<std::size_t>(posicion)) = nameWinner;
}

Grid Spin::ConverAllHilerastoMatrix() const {
    Grid grid;
    for (std::size_t reel = 0; reel < reelCount; ++reel) {
        for (std::size_t row = 0; row < rowCount; ++row) {
            grid[row][reel] = todasLasHileras[reel]->BarajaGanadoraEnHilera[row];
        }
    }
    return grid;
}

void Spin::WaitAndActiveSpinAgain(Seconds time) {
    after(time, [this] { ActiveSpinAgain(); });
}

void Spin::ActiveSpinAgain() {
    held_ = false;
    buttonSpin->setInteractable(true);
    spinFinished.raise();
    GameManager::gameManager->FinishSpin();
}

void Spin::Turbo() {
    if (turboActivaed) {
        playSound(GameSounds::itCanNot);
    } else if (profile().TurboCount() <= 0) {
        buttonTurbo->TurboEmpity();
    } else {
        playSound(GameSounds::turnThePage);
        for (const auto& reel : todasLasHileras) reel->TurboOn();
        turboActivaed = true;
        buttonAcelerate->hide();
        buttonTurbo->OnTurbo();
    }
}

void Spin::DesactiveTurbo() {
    for (const auto& reel : todasLasHileras) reel->TurboOff();
    turboActivaed = false;
    buttonAcelerate->show();
}

void Spin::AcelerateLaRosca() {
    for (const auto& reel : todasLasHileras) reel->AddForce(turboActivaed);
}

}  // namespace vellorin
