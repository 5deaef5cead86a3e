// The game's script as tables: which spin of which session pays or starts a feature, how many of each symbol a family
// of grids holds, and the grids that are given outright. rules.cpp turns them into a problem for the search.
#pragma once

#include "results/grid.h"
#include "results/grid_names.h"

#include <array>
#include <string_view>
#include <utility>
#include <vector>

namespace vellorin::generator {

// Cells of each symbol in a whole family, B variants included, in the order of symbol::all.
using SymbolCounts = std::array<int, symbol::all.size()>;

struct ScatterSpin {
    int spin;
    int count;
};

// A win on lines 1 to 5: its longest run, and how many of the five lines pay.
struct WinningSpin {
    int spin;
    std::string_view symbol;
    int length;
    int lines = 1;
};

// A spin that is named nowhere wins nothing and holds at most one scatter of each kind.
struct SessionScript {
    SymbolCounts symbols;
    std::vector<ScatterSpin> free;
    std::vector<ScatterSpin> bonus;
    std::vector<WinningSpin> wins;
    std::vector<int> boughtLineWins;  // spins that pay only on lines 6 to 27
};

struct SpinRef {
    int family;
    int spin;

    bool operator==(const SpinRef&) const = default;
};

// A spin whose B variant holds another number of scatters, or the same number elsewhere.
struct ScatterVariant {
    SpinRef of;
    std::string_view scatter;
    int count;
};

// The cell at which the power-up tutorial points its hand.
struct Lesson {
    SpinRef at;
    std::size_t row;
    std::size_t reel;
};

extern const std::array<SessionScript, scriptedSessionCount> sessionScripts;  // family 1 first
extern const SymbolCounts freeGameSymbols;
extern const SymbolCounts fleecingSymbols;
extern const SymbolCounts wildMissSymbols;
extern const SymbolCounts freeMissSymbols;
extern const SymbolCounts bonusMissSymbols;

extern const std::vector<SpinRef> wildVariants;  // spins rich in wilds, whose B variant mostly has none
extern const std::vector<ScatterVariant> scatterVariants;
extern const std::vector<Lesson> lessons;
extern const std::vector<std::pair<std::string_view, Grid>> givenGrids;
extern const std::vector<std::pair<std::string_view, std::string_view>> equalGrids;

}  // namespace vellorin::generator
