// The fixture of journeys that play a machine, and what a grid should pay, worked out apart from the game.
#pragma once

#include <algorithm>

#include "profile/user_data.h"
#include "results/specific_result.h"
#include "scenes/game.h"
#include "scenes/tuning.h"
#include "slot/game_data.h"
#include "slot/paylines.h"
#include "slot/spin.h"
#include "support/drawn_paylines.h"
#include "support/journey.h"

namespace vellorin {

inline constexpr int purse = 10000, stake = 50;

// What these lines of a grid pay at x1, read along the drawn lines and straight from the tuning table. A line pays
// for the run of one symbol with which it begins, wilds standing in on either side, when the run is three or more
// long and its symbol is no scatter.
inline int linePay(const Grid& grid, int lastLine = openPaylineCount) {
    int total = 0;
    for (int line = 1; line <= lastLine; ++line) {
        std::array<std::string_view, reelCount> cells;
        for (std::size_t reel = 0; reel < reelCount; ++reel) cells[reel] = grid[drawnRow(line, reel)][reel];
        const auto wild = [](std::string_view cell) { return cell == symbol::Wild; };
        const auto first = std::ranges::find_if_not(cells, wild);
        const std::string_view run = first == cells.end() ? symbol::Wild : *first;
        const auto length =
            std::ranges::find_if(cells, [&](std::string_view cell) { return cell != run && !wild(cell); }) -
            cells.begin();
        if (length < 3 || run == symbol::Free || run == symbol::Bonus) continue;
        const auto pay = *std::ranges::find(tuning::paytable, run, &tuning::Payout::symbol);
        total += length == 3 ? pay.three : length == 4 ? pay.four : pay.five;
    }
    return total;
}

inline bool has(std::string_view scatter, const Grid& grid) {
    return CheckTotal(scatter, grid) >= scattersForFeature;
}
inline bool plain(const Grid& grid) {
    return !has(symbol::Free, grid) && !has(symbol::Bonus, grid);
}
inline bool wins(const Grid& grid) {
    return plain(grid) && linePay(grid) >= 50;
}

class MachineJourney : public Journey {
protected:
    // A player who is past the lessons walks into a machine.
    void enter(PreferenceMap stored = {}, Slots slot = Slots::FruitSlot) {
        stored.insert({{"CurrentSession", 4}, {"Wanda", 1}, {"MainCharacter", "Wanda"}, {"money", purse}});
        stored.insert({std::string(rowOf(slot).keys.level.key), 1});
        launch({.prefs = stored});
        walkInto(slot);
    }

    // From the lobby.
    void walkInto(Slots slot) {
        while (waitFor("B_GoRight"), profile().currentSlot != slot) {
            tap("B_GoRight");
            wait(0.6s);
        }
        tapWhenReady("ClickEnterInTheGame");
        waitUntil([&] { return game().scene() == static_cast<int>(sceneOf(slot)); });
        wait(0.5s);
    }

    // Winds the script to just before a grid of this kind, followed by `plainAfter` that start no feature.
    Grid cue(const std::function<bool(const Grid&)>& wanted, int plainAfter = 0) {
        for (int session = 4; session < 20; ++session) {
            const bool challenge = profile().challenges->playingChallenge;
            (challenge ? keys::challengeSession : keys::session).set(session);
            SpecificResult::instance->ResetResults();
            const GridList& list = SpecificResult::instance->sessionList();
            for (auto grid = list.begin() + 1; grid < list.begin() + 19; ++grid) {
                if (!wanted(**grid)) continue;
                if (!std::all_of(grid + 1, grid + 1 + plainAfter, [](auto* next) { return plain(*next); })) continue;
                profile().SetSpinPoints(static_cast<int>(grid - list.begin()) - 1);
                return **grid;
            }
        }
        throw std::logic_error("no session has such a grid");
    }

    // What the player sees on the reels.
    static Grid onReels() {
        const ShownGrid shown = *shownGrid();
        Grid grid;
        for (std::size_t row = 0; row < rowCount; ++row) {
            for (std::size_t reel = 0; reel < reelCount; ++reel) {
                grid[row][reel] = *std::ranges::find(symbol::all, shown[row][reel]);
            }
        }
        return grid;
    }

    // Adds up what every spin from now on pays at x1, as each is seen to end.
    void keepTally() {
        machine().spinFinished.subscribe(machine(), [this] {
            ++spinsEnded;
            tally += linePay(onReels());
        });
    }

    void spin() {
        tapWhenReady("B_Spin");
        ASSERT_TRUE(profile().Spining());
        waitForStop();
    }
    void waitForStop() {
        waitUntil([] { return !profile().Spining(); });
    }
    void waitForCredit() {
        waitUntil([&] { return !profile().Spining() && storedInt("coinsOwed") == 0; }, 300s);
    }

    static Spin& machine() { return *GameData::data->spinMachine; }
    int money() { return storedInt("money"); }
    static bool shows(std::string_view name) { return engine().find(name) != nullptr; }

    int spinsEnded = 0, tally = 0;
};

}  // namespace vellorin
