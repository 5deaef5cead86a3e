#include <optional>
#include <set>
#include <sstream>

#include "scenes/machine/layout.h"
#include "slot/extra_functions/manager_extra_function_slot.h"
#include "support/machine_journey.h"

namespace vellorin {
namespace {

using namespace symbol;
using Cells = std::set<std::size_t>;

struct ThemeCase {
    const char* name;
    Slots slot;
    std::set<std::string_view> converted;
    bool litBeforeTheStop;           // else scenery already works on the stop that brings it
    std::set<int> stopsWithScenery;  // of the first 24, where the rhythm is fixed
};

const std::set<std::string_view> letters{Diez, Jota, Q, K, A};
const std::set<int> fireStops{3, 4, 5, 6, 7, 8, 11, 12, 13, 14, 15, 16, 19, 20, 21, 22, 23, 24};
const ThemeCase themeCases[]{
    {"Fruits", Slots::FruitSlot, letters, true, {}},
    {"Egypt", Slots::EgiptianSlot, {Uva}, true, {}},
    {"Pirates", Slots::ThePirateSlot, {Uva}, false, fireStops},
    {"Paris", Slots::ParisFranceSlot, letters, false, {10, 11, 12, 13, 14, 24}},
    {"Ocean", Slots::TheOcean, {Naranja, Uva, Guinda}, false, {}},
    {"Sugar", Slots::SugarBariloche, letters, false, fireStops},
};
static_assert(std::extent_v<decltype(themeCases)> == machineCount, "each machine's extra function is tried");

class Scenery : public MachineJourney, public testing::WithParamInterface<ThemeCase> {
protected:
    // The cells on which the player sees scenery.
    static Cells covered() {
        Cells cells;
        for (const auto& piece : machine().extraFunction->myExtraFunction->cardsEffects) {
            if (!piece->activeInHierarchy()) continue;
            const Vec2 at = piece->worldPosition().xy(), reach = piece->size * 0.5f + Vec2{4, 4};
            for (std::size_t cell = 0; cell < cellCount; ++cell) {
                if (Rect{at - reach, at + reach}.contains(machineLayout::cellCentre(cell))) cells.insert(cell);
            }
        }
        return cells;
    }

    // Winds the script to the next grid that starts no feature, going round the session without ever ending it.
    const Grid& nextPlainGrid() {
        const GridList& list = SpecificResult::instance->sessionList();
        do {
            place_ = place_ % 23 + 1;
        } while (!plain(*list[place_]));
        profile().SetSpinPoints(static_cast<int>(place_) - 1);
        return *list[place_];
    }

private:
    std::size_t place_ = 0;
};

TEST_P(Scenery, TurnsItsSymbolsWildWhereItIsSeenAndThoseWildsPay) {
    const ThemeCase& theme = GetParam();
    enter({}, theme.slot);
    keepTally();
    int wildsMade = 0;
    std::array<int, cellCount> spinsLit{};
    for (int stop = 1; stop <= 46; ++stop) {
        Grid expected = nextPlainGrid();
        tapWhenReady("B_Spin");
        const Cells before = covered();
        waitForStop();
        const Cells now = covered();

        for (const std::size_t cell : theme.litBeforeTheStop ? before : now) {
            std::string_view& landed = expected[rowOfCell(cell)][reelOfCell(cell)];
            if (!theme.converted.contains(landed)) continue;
            landed = Wild;
            ++wildsMade;
            spinsLit[cell] = -1;
        }
        ASSERT_EQ(onReels(), expected) << "stop " << stop;
        if (!theme.stopsWithScenery.empty() && stop <= 24) {
            EXPECT_EQ(!now.empty(), theme.stopsWithScenery.contains(stop)) << "stop " << stop;
        }
        for (std::size_t cell = 0; theme.litBeforeTheStop && cell < cellCount; ++cell) {
            if (!before.contains(cell) && spinsLit[cell] > 0) {
                EXPECT_EQ(spinsLit[cell], 2) << "a light went out early";
            }
            spinsLit[cell] = before.contains(cell) ? spinsLit[cell] + 1 : 0;
            EXPECT_LE(spinsLit[cell], 2) << "a light outlived its two spins";
        }
        waitForCredit();
    }
    EXPECT_GT(wildsMade, 0);
    EXPECT_EQ(spinsEnded, 46);
    EXPECT_EQ(money(), purse - 46 * stake + tally);
}

TEST_P(Scenery, WorksOnThroughFreeGames) {
    enter({}, GetParam().slot);
    keepTally();
    constexpr int warmUp = 8;
    for (int spins = 0; spins < warmUp; ++spins) {
        nextPlainGrid();
        spin();
        waitForCredit();
    }
    const Grid grid = cue([](const Grid& g) { return has(Free, g) && !has(symbol::Bonus, g); });
    spin();
    tapWhenReady("StartFreeGames", 120s);
    waitFor("FinishAll", 600s);
    EXPECT_EQ(spinsEnded, warmUp + 1 + CheckTotal(Free, grid));
    EXPECT_EQ(money() + storedInt("coinsOwed"), purse - (warmUp + 1) * stake + tally);
    if (GameData::data->salioBonus) return;
    tap("FinishAll");
    waitForCredit();
    EXPECT_EQ(money(), purse - (warmUp + 1) * stake + tally);
}

// A spin paid for under scenery that is on show, and killed while its reels turn, before the theme's turn: at the next
// visit its reels land under that scenery, the symbols that it covers turn wild, and the spin pays what its reels show.
// A free spin killed so is played again under the scenery that it started under. For the Ocean the scenery is read
// once the bubbles have floated to their stops, a second into the spin.
TEST_P(Scenery, ASpinKilledBeforeTheThemesTurnKeepsTheWildsOfTheSceneryOnShow) {
    const ThemeCase& theme = GetParam();
    for (const bool free : {false, true}) {
        // In the fifteen free spins that a series can hold, no bomb lands on a Pirates fire.
        if (free && theme.slot == Slots::ThePirateSlot) continue;
        SCOPED_TRACE(free ? "a free spin" : "a paid spin");
        const std::string left = killedAfter([&](std::string& note) {
            enter(free ? PreferenceMap{{keys::freeGamesOwed(theme.slot), 15}} : PreferenceMap{}, theme.slot);
            if (free) tapWhenReady("StartFreeGames", 60s);
            for (int stop = 1; stop <= (free ? 15 : 40); ++stop) {
                if (!free) {
                    nextPlainGrid();
                    tapWhenReady("B_Spin");
                } else {
                    waitUntil([] { return profile().Spining(); }, 60s);
                }
                const Grid grid = SpecificResult::instance->spinGrid();
                wait(1.1s);
                ASSERT_TRUE(machine().reelsTurning());
                std::string wanted;
                for (const std::size_t cell : covered()) {
                    if (theme.converted.contains(grid[rowOfCell(cell)][reelOfCell(cell)])) {
                        wanted += std::to_string(cell) + ' ';
                    }
                }
                if (!wanted.empty()) {
                    note = std::to_string(money() + storedInt("coinsOwed")) + ' ' + wanted;
                    return;
                }
                waitForStop();
                if (!free) waitForCredit();
            }
            FAIL() << "no spin had scenery on show over its symbols";
        });
        std::istringstream in(left);
        int held = 0;
        in >> held;
        walkInto(theme.slot);
        if (free) tapWhenReady("StartFreeGames", 60s);
        std::optional<Grid> shown;
        machine().spinFinished.subscribe(machine(), [&] {
            if (!shown) shown = onReels();
        });
        waitUntil([&] { return shown.has_value(); }, 60s);
        for (std::size_t cell = 0; in >> cell;) {
            EXPECT_EQ((*shown)[rowOfCell(cell)][reelOfCell(cell)], Wild) << "cell " << cell << ": " << left;
        }
        wait(0.5s);
        EXPECT_EQ(money() + storedInt("coinsOwed"), held + linePay(*shown));
    }
}

INSTANTIATE_TEST_SUITE_P(EveryMachine, Scenery, testing::ValuesIn(themeCases),
                         [](const auto& each) { return each.param.name; });

}  // namespace
}  // namespace vellorin
