// The script of the machine that is loaded. The reels are not random: the n-th spin of a session stops on entry n of a
// list of prepared grids, which is built from the profile when the machine starts and again after each spin chest. A
// free spin stops on one of the free-game grids instead, drawn at random.
#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "results/card_info.h"
#include "results/result_lists.h"

namespace vellorin {

class SpecificResult : public Behaviour {
public:
    static inline Ref<SpecificResult> instance;

    std::vector<Ref<CardInfo>> AllCards;     // the theme's symbols; the first stands in for any that is missing
    std::function<bool()> freeGamesRunning;  // asked at every cell request; unwired, there are never free games

    void start() override;

    // The machine calls this as each spin starts, before any reel asks, and the spin's grid is decided then: the one
    // given (a spin that a closed game left unsettled), or else the script's. What it decided is `spinGrid()`.
    void beginSpin(const Grid* takenUp = nullptr);
    const Grid& spinGrid() { return currentGrid(); }

    // The symbol on which a cell stops in the current spin.
    CardInfo& GetSpecificCard(int row, int reel);
    // The theme's symbol of this identifier.
    CardInfo& GetSpecificCard(std::string_view nameOfCard) const;
    // The theme's symbol for a cell of any grid.
    CardInfo& FindSpecificCard(const Grid& someResult, int row, int reel) const;

    // Builds the lists again, for the session that the profile is in now. The pool keeps its leftovers.
    void ResetResults();

    const GridList& sessionList() const { return resultsSessionX; }
    const GridList& pool() const { return allResults; }

private:
    const Grid& currentGrid();
    CardInfo* findCard(std::string_view identifier) const;

    void AgregarTirosRandom();  // "add random spins": thirty grids drawn from the pool
    void addTanda(int tanda);

    GridList listResultsFreeGames;
    GridList resultsSessionX;       // the session list, indexed by the spin counter
    GridList allResults;            // the pool of the random sessions
    std::optional<Grid> spinGrid_;  // of the spin under way
};

}  // namespace vellorin
