/*
 * Takes a stopped grid through scatters, then lines, then the closing steps of a win or a loss.
 * GameData gathers the results and is asked afterwards what the spin brought, so both it and the
 * display are cleared first.
 */
#include "slot/check_awards.h"

#include "profile/manager_sounds.h"
#include "profile/user_data.h"
#include "slot/game_data.h"
#include "slot/game_manager.h"

namespace vellorin {

void CheckAwards::Check(const Grid& grid) {
    GameData& data = *GameData::data;
    muestraPremios->ClearLists();
    data.Clear();

    // Comes before the payout below, which reads salioTirosGratis.
    checkScatters(grid);
    const BoughtLines bought = profile().GetMyLinesWinners();
    for (int line = 1; line <= paylineCount; ++line) {
        // Lines count from 1, and `bought` is indexed by the line number itself.
        if (line <= openPaylineCount || bought[static_cast<std::size_t>(line)]) GenerarLineasGanadoras(grid, line);
    }

    if (data.ThereAreAware()) {
        playSound(GameSounds::normalPaySlot);
        muestraPremios->ActiveAwards();
        if (!data.salioTirosGratis) data.ChallengeModeAddMoney();
    }
    // A bonus or free games without a paying line also end the spin as a win.
    if (data.ThereAreAware() || data.ThereAreBonusOrFreeGames()) {
        data.ShowPayInYOUWON();
        if (data.ThereAreBonusOrFreeGames()) data.ChallengeModeDesactiveTime();
        data.ChallengeFinishSpinWin();
    } else {
        GameManager::gameManager->FinishSpinPerdioPremio();
        data.ChallengeFinishSpinNoWin();
    }
    // What the spin has won is owed or stored now, in this frame.
    data.spinSettled();
}

void CheckAwards::checkScatters(const Grid& grid) {
    if (const int count = CheckTotal(symbol::Free, grid); count >= scattersForFeature) {
        GameData::data->SalioTirosGratis(count);
        muestraPremios->Free(grid);
    }
    if (const int count = CheckTotal(symbol::Bonus, grid); count >= scattersForFeature) {
        GameData::data->SalioBonus(count);
        muestraPremios->Bonus(grid);
    }
}

void CheckAwards::GenerarLineasGanadoras(const Grid& grid, int line) {
    const LineRun run = runOnLine(grid, line);
    if (!run.pays()) return;
    // The display gets the length less one, the play state the full length: a run of 3 is passed
    // as 2 here and as 3 below.
    muestraPremios->AddCombination(payline(line), run.length - 1);
    GameData::data->AddAwardsForPay(run.cartaGanadora, run.length, line);
}

void CheckAwards::ResetEffects() {
    muestraPremios->ClearAwards();
    muestraPremios->drawLines->OffLine();
}

}  // namespace vellorin
