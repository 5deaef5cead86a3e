// Holds the committed grids to the game's script. The expectations are written out here and share nothing with the
// generator's tables, so that a slip in either shows.
#include "results/catalogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <set>
#include <vector>

#include "results/grid_names.h"
#include "slot/paylines.h"

namespace vellorin {
namespace {

using namespace symbol;
using Grids = std::vector<Grid>;
using Measure = std::function<int(const Grid&)>;
using Spin = std::pair<int, int>;  // family and spin

const Grid& named(std::string_view name) {
    // An unknown name throws std::out_of_range, so a slip in a name fails the test instead of
    // yielding an empty grid.
    return catalogue().at(name);
}

const Grid& plain(int family, int spin) {
    return named(sessionGridName(family, spin));
}

const Grid& variant(int family, int spin) {
    return named(variantGridName(family, spin));
}

// Both ends are included and the grids come back in order of their number, so with `first` at 0 an
// index into the result is the number in the name. TheNearMisses tests index them that way.
Grids numbered(int first, int last, const std::function<std::string(int)>& nameOf) {
    Grids grids;
    for (int number = first; number <= last; ++number) grids.push_back(named(nameOf(number)));
    return grids;
}

Grids freeGames() {
    return numbered(1, 30, freeGameGridName);
}

Grids fleecing() {
    return numbered(1, 109, fleecingGridName);
}

Grids nearMisses(std::string_view kind) {
    return numbered(0, 10, [&](int number) { return nearMissGridName(kind, number); });
}

// The families from `first` to `last`, B variants included.
Grids sessions(int first, int last) {
    Grids grids;
    for (int family = first; family <= last; ++family) {
        for (int spin = 0; spin <= 30; ++spin) {
            for (const auto& name : {sessionGridName(family, spin), variantGridName(family, spin)}) {
                // Few spins have a B variant and families differ in their spins, so each name is
                // looked up first, as named() would throw. A lost grid is passed over silently
                // here and shows in the sizes and counts of EveryFamilyHoldsItsShareOfEachSymbol.
                if (catalogue().grids().contains(name)) grids.push_back(named(name));
            }
        }
    }
    return grids;
}

Grids session(int family) {
    return sessions(family, family);
}

int total(const Grids& grids, const Measure& measure) {
    int sum = 0;
    // A measure that answers true or false adds 1 or 0, so total() also counts the grids that meet
    // a condition.
    for (const Grid& grid : grids) sum += measure(grid);
    return sum;
}

// How many grids give each value.
using Tally = std::map<int, int>;
Tally tally(const Grids& grids, const Measure& measure) {
    Tally counts;
    // A value that no grid gives has no entry, so comparing a whole Tally also proves that no
    // other value occurs.
    for (const Grid& grid : grids) ++counts[measure(grid)];
    return counts;
}

std::pair<int, int> extremes(const Grids& grids, const Measure& measure) {
    const Tally counts = tally(grids, measure);
    // The map is sorted by value, so its ends are the least and the greatest. The list of grids
    // must not be empty.
    return {counts.begin()->first, counts.rbegin()->first};
}

Measure cellsOf(std::string_view identifier) {
    // Captures the view and not a copy of the text, so the identifier must outlive the measure.
    // The symbol constants do.
    return [identifier](const Grid& grid) { return CheckTotal(identifier, grid); };
}

Measure wildsOnReel(std::size_t reel) {
    return [reel](const Grid& grid) {
        return (grid[0][reel] == Wild) + (grid[1][reel] == Wild) + (grid[2][reel] == Wild);
    };
}

// The reels that are wild in all three rows, as in "03".
std::string wildReels(const Grid& grid) {
    // Reels are numbered from 0 at the left, so "034" means the first reel and the last two.
    std::string reels;
    for (std::size_t reel = 0; reel < reelCount; ++reel) {
        if (wildsOnReel(reel)(grid) == 3) reels += std::to_string(reel);
    }
    return reels;
}

// Lines are numbered from 1. The callers pass 5 for the lines open from the start and 27 for those
// and the bought ones together.
std::vector<int> winningLines(const Grid& grid, int lastLine) {
    std::vector<int> lines;
    for (int line = 1; line <= lastLine; ++line) {
        if (runOnLine(grid, line).pays()) lines.push_back(line);
    }
    return lines;
}

bool winsAtAll(const Grid& grid) {
    return !winningLines(grid, 27).empty();
}

// The comparison is strict, so among equally long runs the one on the lowest line is kept. If no
// open line pays, the run returned is the untouched one, whose length of 0 the tallies read as no
// win.
LineRun longestOpenWin(const Grid& grid) {
    LineRun longest;
    for (int line : winningLines(grid, 5)) {
        if (runOnLine(grid, line).length > longest.length) longest = runOnLine(grid, line);
    }
    return longest;
}

int openWinLength(const Grid& grid) {
    return longestOpenWin(grid).length;
}

int linesWith(const Grid& grid, LineRun run, int lastLine) {
    int lines = 0;
    // Symbol and length must both match, so a run of four does not count as one of three.
    for (int line = 1; line <= lastLine; ++line) lines += runOnLine(grid, line) == run;
    return lines;
}

// When the three rows are equal, a line meets the same five symbols whatever row it takes on each
// reel. Such a grid therefore pays on all of its lines or on none.
bool stacked(const Grid& grid) {
    return grid[0] == grid[1] && grid[1] == grid[2];
}

TEST(Catalogue, AMalformedLineIsReportedWithItsNumber) {
    const std::string good = "# comment\n\nfirst: A A A A A / K K K K K / Q Q Q Q Wild\r\n";
    EXPECT_EQ(Catalogue(good).at("first")[2][4], Wild);
    EXPECT_THROW(Catalogue(good).at("second"), std::out_of_range);

    // Each text breaks one rule: no colon, no name, four cells in a row, a missing slash, two
    // rows, six cells in a row, an unknown symbol in lower case, and a name that is already taken.
    for (const char* bad : {
             "second A A A A A / K K K K K / Q Q Q Q Q",
             ": A A A A A / K K K K K / Q Q Q Q Q",
             "second: A A A A / K K K K K / Q Q Q Q Q",
             "second: A A A A A A K K K K K / Q Q Q Q Q",
             "second: A A A A A / K K K K K",
             "second: A A A A A / K K K K K / Q Q Q Q Q Q",
             "second: A A A A A / K K wild K K / Q Q Q Q Q",
             "first: A A A A A / K K K K K / Q Q Q Q Q",
         }) {
        // Catches the error by hand because its message must name the line. Reaching ADD_FAILURE
        // means the text was accepted, and an error of another type escapes and fails the test as
        // well.
        try {
            const Catalogue parsed(good + bad);
            ADD_FAILURE() << "accepted " << bad;
        } catch (const std::runtime_error& error) {
            EXPECT_NE(std::string_view(error.what()).find("line 4:"), std::string_view::npos) << error.what();
        }
    }
}

TEST(Catalogue, EveryFamilyHoldsItsShareOfEachSymbol) {
    const struct {
        Grids grids;
        std::size_t size;
        // Counts in the order of `all`, of which the last three here are Wild, Bonus and Free. A
        // grid has 15 cells, so the 30 free games add up to 450.
        std::array<int, all.size()> cells;
    } families[] = {
        {freeGames(), 30, {45, 28, 35, 32, 35, 38, 35, 29, 173, 0, 0}},
        {session(1), 35, {71, 18, 46, 47, 19, 97, 102, 59, 32, 26, 8}},
        {session(2), 34, {68, 23, 7, 63, 64, 83, 57, 63, 46, 24, 12}},
        {session(3), 30, {39, 39, 49, 36, 54, 51, 48, 68, 47, 9, 10}},
        {session(4), 38, {140, 51, 14, 21, 57, 105, 56, 55, 48, 14, 9}},
        {session(5), 30, {47, 47, 63, 61, 68, 41, 36, 35, 38, 8, 6}},
        {session(6), 31, {97, 53, 70, 24, 43, 35, 54, 53, 22, 8, 6}},
        {session(7), 32, {49, 71, 45, 72, 18, 87, 92, 0, 16, 4, 26}},
        {session(8), 33, {113, 22, 66, 37, 24, 66, 39, 49, 46, 25, 8}},
        {session(9), 30, {82, 78, 30, 69, 81, 60, 0, 19, 9, 18, 4}},
        {session(10), 30, {48, 0, 37, 36, 65, 76, 51, 111, 5, 18, 3}},
        {session(11), 35, {45, 47, 125, 50, 48, 59, 49, 56, 10, 27, 9}},
        {session(12), 30, {20, 70, 51, 69, 84, 30, 61, 27, 18, 12, 8}},
        {session(13), 30, {29, 61, 29, 84, 92, 34, 34, 45, 25, 15, 2}},
        {session(14), 33, {38, 71, 56, 67, 82, 50, 81, 14, 15, 17, 4}},
        {session(15), 37, {38, 74, 40, 71, 75, 58, 44, 104, 4, 16, 31}},
        {session(16), 38, {55, 97, 42, 58, 68, 33, 107, 39, 59, 10, 2}},
        {session(17), 30, {54, 65, 61, 55, 37, 45, 36, 72, 0, 11, 14}},
        {session(18), 30, {71, 77, 43, 48, 69, 25, 51, 38, 6, 20, 2}},
        {session(19), 30, {39, 76, 35, 37, 71, 46, 57, 42, 29, 14, 4}},
        {session(20), 30, {48, 79, 31, 37, 37, 79, 94, 16, 9, 16, 4}},
        {fleecing(), 109, {203, 239, 329, 149, 88, 150, 113, 246, 54, 37, 26}},
        {nearMisses(Wild), 11, {0, 24, 6, 37, 0, 0, 9, 35, 52, 0, 2}},
        {nearMisses(Free), 11, {0, 2, 32, 42, 0, 27, 30, 0, 10, 0, 22}},
        {nearMisses(Bonus), 11, {0, 17, 29, 21, 0, 22, 27, 7, 19, 22, 1}},
    };
    // The sizes in the table add up to this number too (30 + 646 + 109 + 33), so no grid stands
    // outside the families.
    EXPECT_EQ(catalogue().grids().size(), 818u);
    for (const auto& family : families) {
        // Names the failing family by its place in the table, counted from 0: the free games are 0
        // and session 1 is 1.
        SCOPED_TRACE(&family - families);
        EXPECT_EQ(family.grids.size(), family.size);
        for (std::size_t i = 0; i < all.size(); ++i) {
            EXPECT_EQ(total(family.grids, cellsOf(all[i])), family.cells[i]) << all[i];
        }
    }
}

TEST(Catalogue, TheHandMadeGridsStandAsTheyWereWritten) {
    // Neighbouring literals join into one text, and some grids are split across two of them. Each
    // grid must end with its own newline, and a split must keep the space between two cells.
    const Catalogue handMade(
        "result0: Guinda Bonus Bonus Guinda Guinda / Naranja Naranja Naranja Guinda Jota / Guinda Guinda Jota Jota "
        "Guinda\n"
        "result15: Bonus Bonus A A A / Wild Guinda Wild Guinda A / Wild Naranja A A Bonus\n"
        "result15B: Guinda Guinda Guinda Guinda Guinda / A Guinda A Guinda A / Guinda Guinda Guinda Guinda A\n"
        "resultSession8Spin21: Bonus Free Guinda Uva Bonus / Bonus Free Guinda Uva Uva / Guinda Free Bonus Uva Uva\n"
        "resultFreeGames1: Guinda Wild Guinda Guinda Naranja / Guinda Wild Guinda Naranja Naranja / Guinda Wild "
        "Guinda Naranja Naranja\n"
        "resultDesplume1: K Q Naranja Q Wild / K Q Naranja Q Wild / K Q Naranja Q Wild\n"
        "resultDesplumeFree: Free Free Jota Naranja Naranja / Jota Jota Jota Naranja Naranja / Jota Jota Jota Naranja"
        " Naranja\n"
        "resultDesplumeWild5: K Uva Uva Wild Wild / K Uva Uva Wild Wild / K K K Wild Wild\n");
    for (const auto& [name, grid] : handMade.grids()) EXPECT_EQ(named(name), grid) << name;
    // runOnLine measures a run of scatters like one of any other symbol.
    EXPECT_EQ(runOnLine(named("result23"), 4), (LineRun{Bonus, 5}));
}

// A session in words. Scatters read "Free | Bonus"; a win is its spin, its longest run and how many open lines pay.
struct Story {
    // Spins with three or more scatters go under `starts` with their count, those with exactly two
    // under `oneShort`. `boughtLineWins` lists spins that pay on some line from 6 to 27 but on
    // none of the first five. B variants have no part in a story.
    std::string starts, oneShort, wins, boughtLineWins;
};

// clang-format off
const Story stories[] = {
    {.starts = "- | 15 (3), 23 (5)",
     .oneShort = "11, 23, 29 | 0, 2, 4, 16, 26, 28",
     .wins = "0 Naranja 3, 1 Naranja 5 x3, 3 Uva 5 x4, 8 Naranja 5 x2, 13 Q 5 x4, 15 Guinda 4, 16 Jota 4 x2, 18 Uva 5"
             " x4, 22 Guinda 5 x2, 26 Uva 3, 28 Q 4, 29 Naranja 5 x3",
     .boughtLineWins = "4"},
    {.starts = "- | 20 (4)",
     .oneShort = "2, 3, 10, 25, 28 | 6, 15, 18, 23, 24, 27",
     .wins = "2 Uva 3 x4, 3 Q 3 x2, 4 A 3, 6 Guinda 3, 9 Naranja 5, 17 Naranja 5, 19 A 4, 26 Uva 4, 29 Guinda 5 x5",
     .boughtLineWins = "11, 20, 24"},
    {.starts = "18 (4) | -",
     .oneShort = "3, 12, 25 | 9, 15, 20, 27",
     .wins = "1 K 5, 4 Diez 5 x5, 6 Naranja 3 x2, 7 Uva 4 x4, 12 Naranja 4, 13 Diez 3, 16 A 5, 21 Q 3, 23 Q 5, 24 "
             "Diez 4 x2, 29 Diez 3, 30 Jota 3",
     .boughtLineWins = "3, 11, 27, 28"},
    {.starts = "1 (3) | 14 (5)",
     .oneShort = "9, 30 | 9, 10, 13",
     .wins = "2 Jota 3 x2, 3 Guinda 5 x3, 7 Uva 5 x5, 13 Diez 3 x2, 17 Guinda 3 x2, 20 K 3 x5, 21 A 5, 22 K 5, 23 A 5"
             " x2, 25 Guinda 3 x3, 29 Uva 5 x5",
     .boughtLineWins = "8, 26"},
    {.starts = "25 (3) | 19 (5)",
     .oneShort = "13 | 5",
     .wins = "1 Uva 4 x2, 3 Diez 4 x4, 5 Diez 3, 7 K 5 x2, 8 Naranja 3, 10 Q 4, 11 Q 4 x5, 14 K 5 x3, 17 Guinda 5 x2,"
             " 19 Q 4 x2, 22 Jota 3, 24 Diez 4 x5, 26 Q 3 x5, 27 Guinda 4, 29 Diez 3, 30 Jota 4 x3",
     .boughtLineWins = "16"},
    {.starts = "- | -",
     .oneShort = "4, 20, 27 | 13, 14, 26",
     .wins = "1 A 4, 7 Diez 4, 8 Diez 4, 12 A 4, 15 K 5 x2, 21 K 3, 25 A 3, 27 Q 3, 28 Q 4 x5, 30 A 5",
     .boughtLineWins = "5, 9, 10, 19, 22, 23"},
    {.starts = "4 (3), 24 (3), 26 (3), 28 (5) | -",
     .oneShort = "1, 2, 3, 18 | 19, 20",
     .wins = "2 A 4, 11 Jota 3 x2, 15 Naranja 3 x2, 21 Jota 3 x2, 29 K 4 x5",
     .boughtLineWins = "10, 13, 16, 18, 19, 20, 23"},
    {.starts = "21 (3) | 21 (4)",
     .oneShort = "13, 20 | 4, 5, 12, 16, 20, 24, 25, 27, 30",
     .wins = "5 A 3, 8 Naranja 4 x3, 9 Naranja 5, 11 Diez 5 x3, 13 Diez 3, 14 Naranja 3, 15 Jota 4 x2, 16 A 5, 22 Uva"
             " 4 x2, 25 A 5 x2, 28 Q 5 x5, 30 A 5 x2",
     .boughtLineWins = "4, 6, 27"},
    {.starts = "- | 2 (5), 16 (5), 28 (3)",
     .oneShort = "18, 26 | 9, 19",
     .wins = "2 Guinda 3 x2, 5 Guinda 5, 7 Diez 3 x3, 8 Diez 4 x5, 11 Uva 5 x3, 12 Diez 3, 13 Diez 3 x5, 16 Jota 5 "
             "x2, 21 Guinda 4 x2, 24 Guinda 3 x5, 26 K 5 x2, 27 Guinda 3 x4",
     .boughtLineWins = "14, 15, 19, 20"},
    {.starts = "- | 28 (3), 30 (3)",
     .oneShort = "28 | 5, 6, 17, 21, 27",
     .wins = "3 A 5, 4 A 5 x2, 10 Q 5 x3, 15 Diez 5 x2, 16 Diez 3, 22 Diez 3, 24 Diez 3",
     .boughtLineWins = "1, 6, 7, 17, 18, 19, 20, 23, 25, 26"},
    {.starts = "28 (5) | 24 (4), 27 (3)",
     .oneShort = "8, 26 | 5, 7, 9, 13, 15, 26, 29, 30",
     .wins = "1 A 5 x2, 6 Jota 3, 10 Q 3 x4, 14 Q 3 x2, 17 Diez 5, 19 Jota 5 x2, 21 K 3, 22 K 3, 23 K 3, 24 K 3",
     .boughtLineWins = "3, 25, 26"},
    {.starts = "13 (4) | 18 (5)",
     .oneShort = "19, 30 | 5, 12, 19",
     .wins = "1 Uva 5 x5, 5 Q 5 x2, 7 Q 5 x2, 9 Jota 3 x2, 10 K 5 x3, 11 K 3, 18 Naranja 3 x2, 21 Diez 3, 23 Diez 3 "
             "x5, 27 Jota 4 x2, 30 Diez 3 x2",
     .boughtLineWins = "2, 6, 14, 15, 16, 17, 19, 20, 26, 28, 29"},
    {.starts = "- | 15 (3), 17 (3)",
     .oneShort = "24 | 1, 2, 7, 23",
     .wins = "4 Naranja 5, 6 Uva 4 x2, 10 Diez 5, 11 K 5 x2, 12 Uva 3, 20 K 4 x2, 22 Diez 3, 23 Guinda 3 x5, 24 Diez "
             "3, 26 Diez 3 x5, 27 Diez 4, 28 Diez 5 x2",
     .boughtLineWins = "1, 2, 3, 14, 25"},
    {.starts = "- | 11 (3)",
     .oneShort = "23, 24 | 3, 5, 21, 22, 23",
     .wins = "8 Q 5 x4, 14 K 4, 24 Diez 3 x2, 30 Jota 3 x3",
     .boughtLineWins = "2, 4, 6, 17, 25, 29"},
    {.starts = "12 (3), 13 (5), 14 (4), 17 (6), 18 (5) | 8 (5), 19 (3)",
     .oneShort = "- | 3, 26, 30",
     .wins = "11 K 3 x5, 13 Uva 3, 15 K 5, 17 Jota 3, 22 Guinda 4 x5, 23 Guinda 5 x5, 30 Diez 5",
     .boughtLineWins = "3, 8, 21, 27"},
    {.starts = "- | -",
     .oneShort = "24 | 15, 18, 23, 29",
     .wins = "7 Diez 3 x2, 15 Uva 3 x2, 18 K 5 x3, 19 K 5 x5, 22 Jota 5 x2, 24 Naranja 3, 28 Naranja 5 x3",
     .boughtLineWins = "2, 4, 27"},
    {.starts = "- | 12 (3)",
     .oneShort = "13, 14, 16, 20, 23, 27, 30 | 9, 15, 17, 27",
     .wins = "18 K 5 x3, 20 K 3, 30 Q 5 x2",
     .boughtLineWins = "10, 11"},
    {.starts = "- | 1 (5), 21 (5), 27 (3), 28 (3)",
     .oneShort = "18 | 8, 14",
     .wins = "2 A 3, 5 Diez 3, 6 Uva 3 x5, 10 A 3, 17 K 5 x5, 19 Naranja 3 x5, 20 Naranja 5, 24 Guinda 3 x2, 29 "
             "Naranja 3",
     .boughtLineWins = "1, 8, 23, 30"},
    {.starts = "- | 22 (3)",
     .oneShort = "17 | 3, 7, 11, 23, 30",
     .wins = "1 Q 5 x5, 7 Guinda 4 x2, 10 Diez 4 x3, 16 Diez 3 x2, 18 Diez 4, 19 K 3, 20 K 3, 21 K 3, 28 Uva 3",
     .boughtLineWins = "3, 5, 6, 8, 11"},
    {.starts = "- | 20 (3), 21 (5)",
     .oneShort = "12, 14 | 2, 10, 12, 30",
     .wins = "5 Q 3, 7 Guinda 4, 17 K 5 x5, 21 K 4",
     .boughtLineWins = "11, 19, 20, 25"},
};
// clang-format on

// The spins about which `remark` has something to say, each followed by what it says.
using Remark = std::optional<std::string>;
std::string listSpins(int family, const std::function<Remark(const Grid&)>& remark) {
    std::string list;
    // Only the first family has a spin 0. All the others run from 1 to 30, and plain() throws if
    // one of those is missing.
    for (int spin = family == 1 ? 0 : 1; spin <= 30; ++spin) {
        // A remark may be present and empty, which lists the spin by its bare number. No remark at
        // all leaves the spin out.
        if (const Remark said = remark(plain(family, spin))) {
            list += (list.empty() ? "" : ", ") + std::to_string(spin) + *said;
        }
    }
    return list.empty() ? "-" : list;
}

std::string listScatters(int family, const std::function<Remark(int)>& remark) {
    return listSpins(family, [&](const Grid& grid) { return remark(CheckTotal(Free, grid)); }) + " | " +
           listSpins(family, [&](const Grid& grid) { return remark(CheckTotal(Bonus, grid)); });
}

Remark describeWin(const Grid& grid) {
    const std::size_t lines = winningLines(grid, 5).size();
    if (lines == 0) return std::nullopt;
    const LineRun run = longestOpenWin(grid);
    // The leading space follows the spin number, giving "1 Naranja 5 x3". The figure after x
    // counts all the open lines that pay, even those with a shorter run than the one named.
    return ' ' + std::string(run.cartaGanadora) + ' ' + std::to_string(run.length) +
           (lines > 1 ? " x" + std::to_string(lines) : "");
}

TEST(Catalogue, EverySessionTellsItsStory) {
    const auto starts = [](int count) { return count >= 3 ? Remark(" (" + std::to_string(count) + ")") : Remark(); };
    // Remark("") holds an empty text and Remark() holds nothing, so the difference decides whether
    // the spin is listed.
    const auto oneShort = [](int count) { return count == 2 ? Remark("") : Remark(); };
    const auto boughtOnly = [](const Grid& grid) {
        // describeWin is empty exactly when no open line pays, so a win that remains must come
        // from a bought line.
        return winsAtAll(grid) && !describeWin(grid) ? Remark("") : Remark();
    };
    int family = 0;
    for (const Story& story : stories) {
        // Stories stand in the order of their families, so the count gives the family from 1 on. A
        // story put in at another place would be held against the wrong grids.
        SCOPED_TRACE(++family);
        EXPECT_EQ(listScatters(family, starts), story.starts);
        EXPECT_EQ(listScatters(family, oneShort), story.oneShort);
        EXPECT_EQ(listSpins(family, describeWin), story.wins);
        EXPECT_EQ(listSpins(family, boughtOnly), story.boughtLineWins);
    }
    // Covers the B variants as well, which the stories leave out.
    EXPECT_EQ(extremes(sessions(1, 20), cellsOf(Wild)), std::pair(0, 12));
}

TEST(Catalogue, TheWildThatTheTutorialAsksForWins) {
    const struct {
        int family, spin;
        // Row and reel count from 0, so {1, 5, 1, 2} asks for a wild in the very middle of the
        // grid.
        std::size_t row, reel;
    } lessons[] = {{1, 5, 1, 2}, {1, 10, 1, 1}, {2, 5, 2, 0}, {2, 10, 1, 1},
                   {3, 5, 1, 2}, {3, 10, 1, 2}, {4, 5, 2, 0}, {4, 10, 1, 2}};
    for (const auto& [family, spin, row, reel] : lessons) {
        // A copy, since the wild is placed in it and the catalogue must stay as it is for the
        // other tests.
        Grid grid = plain(family, spin);
        grid[row][reel] = Wild;
        EXPECT_GE(openWinLength(grid), 3) << sessionGridName(family, spin);
    }
}

TEST(Catalogue, FreeGamesAreRichInWilds) {
    const Grids grids = freeGames();
    EXPECT_EQ(extremes(grids, cellsOf(Wild)), std::pair(3, 12));
    EXPECT_EQ(total(grids, [](const Grid& grid) { return !wildReels(grid).empty(); }), 29);
    EXPECT_EQ(tally(grids, openWinLength)[5], 18);
    // The three grids without a win on the open lines are 17, 26 and 28. The first two pay on no
    // line at all, and the third only on a bought one.
    EXPECT_EQ(tally(grids, openWinLength)[0], 3);
    EXPECT_FALSE(winsAtAll(named("resultFreeGames17")));
    EXPECT_FALSE(winsAtAll(named("resultFreeGames26")));
    EXPECT_TRUE(winsAtAll(named("resultFreeGames28")));
    EXPECT_EQ(openWinLength(named("resultFreeGames28")), 0);
}

TEST(Catalogue, FleecingGridsStartNoFeatureAndPayLittle) {
    const Grids grids = fleecing();
    // No grid has more than two scatters of a kind, one short of the three that start a feature.
    // The counts add up to all 109 grids, so none is left out.
    EXPECT_EQ(tally(grids, cellsOf(Free)), (Tally{{0, 94}, {1, 4}, {2, 11}}));
    EXPECT_EQ(tally(grids, cellsOf(Bonus)), (Tally{{0, 85}, {1, 11}, {2, 13}}));
    EXPECT_EQ(tally(grids, cellsOf(Wild))[0], 94);
    EXPECT_EQ(total(grids, wildsOnReel(0)), 0);
    // Counts wins on all 27 lines. The tally below finds 109 - 72 = 37 grids that win on the open
    // lines, so the other 13 pay only on bought ones.
    EXPECT_EQ(total(grids, winsAtAll), 50);
    EXPECT_EQ(tally(grids, openWinLength), (Tally{{0, 72}, {3, 26}, {4, 5}, {5, 6}}));
}

TEST(Catalogue, NoWinDependsOnTheStrayCell) {
    const Grid& grid = named("resultDesplume53");
    // Matches none of the symbols in `all`, so it is left out of every count: the fleecing row of
    // the family table adds up to 1634, one less than the 109 x 15 = 1635 cells.
    EXPECT_EQ(grid[0][3], "JotaA");
    EXPECT_EQ(CheckTotal(Bonus, grid), 1);
    EXPECT_EQ(CheckTotal(Free, grid), 0);
    for (int line = 1; line <= 27; ++line) {
        // payline(line)[3] is the row that the line takes on reel 3, and the stray cell is in row
        // 0. A line either passes it by or has a run that ended on the first reel, long before
        // reaching it.
        EXPECT_TRUE(payline(line)[3] != 0 || runOnLine(grid, line).length == 1) << line;
    }
}

TEST(Catalogue, NearMissesFallJustShort) {
    // Exactly two in each grid, which gives the 22 of the family table for 11 grids.
    EXPECT_EQ(extremes(nearMisses(Free), cellsOf(Free)), std::pair(2, 2));
    // These two hold 7 + 3 = 10 wilds, all that the table counts for this kind, so the other nine
    // have none.
    EXPECT_EQ(CheckTotal(Wild, named("resultDesplumeFree9")), 7);
    EXPECT_EQ(CheckTotal(Wild, named("resultDesplumeFree10")), 3);

    EXPECT_EQ(extremes(nearMisses(Bonus), cellsOf(Bonus)), std::pair(2, 2));
    EXPECT_EQ(CheckTotal(Free, named("resultDesplumeBonus4")), 1);

    const Grids wilds = nearMisses(Wild);
    EXPECT_EQ(CheckTotal(Free, wilds[0]), 2);
    EXPECT_EQ(extremes(wilds, cellsOf(Wild)), std::pair(3, 6));
    // 39 of the 52 wilds stand on the last two reels. Runs are read from the left, so wilds there
    // cannot begin one.
    EXPECT_EQ(total(wilds, wildsOnReel(3)) + total(wilds, wildsOnReel(4)), 39);
    for (std::size_t number = 0; number < wilds.size(); ++number) {
        // Grids 0, 5 and 6 do pay on an open line. The rest show at least three wilds and pay
        // nothing there.
        EXPECT_EQ(openWinLength(wilds[number]) > 0, number == 0 || number == 5 || number == 6) << number;
    }
}

TEST(Catalogue, StackedGridsAreCountedAndNoLineIsAllWild) {
    EXPECT_EQ(total(sessions(1, 20), stacked), 150);
    EXPECT_EQ(total(fleecing(), stacked), 28);
    EXPECT_EQ(total(nearMisses(Wild), stacked), 6);
    EXPECT_EQ(total(freeGames(), stacked), 4);
    int stackedGrids = 0;
    int stackedWins = 0;
    for (const auto& [name, grid] : catalogue().grids()) {
        stackedGrids += stacked(grid);
        stackedWins += stacked(grid) && winsAtAll(grid);
        // Looks at all 27 lines of the whole catalogue, because a line of five wilds would have no
        // other symbol to be paid as.
        EXPECT_EQ(linesWith(grid, {Wild, 5}, 27), 0) << name;
    }
    // The four totals above make 150 + 28 + 6 + 4 = 188.
    EXPECT_EQ(stackedGrids, 188);  // none among the other near misses
    EXPECT_EQ(stackedWins, 26);
}

TEST(Catalogue, WildVariantsLoseOrMoveTheirWilds) {
    // These variants have no wild left at all. Those that keep or move some are listed in
    // `theRest` and checked one by one further down.
    const Spin stripped[] = {{1, 17},  {4, 3},  {4, 21}, {4, 27}, {4, 28},  {6, 28},  {8, 2},   {11, 16}, {11, 20},
                             {14, 15}, {16, 5}, {16, 6}, {16, 9}, {16, 17}, {16, 18}, {16, 19}, {16, 28}};
    for (const auto& [family, spin] : stripped) {
        SCOPED_TRACE(variantGridName(family, spin));
        const Grid& rich = plain(family, spin);
        const int wilds = CheckTotal(Wild, rich);
        // The wilds must fill whole reels, from one to three of them: 6 wilds on reels 0 and 3
        // pass as 3 x 2, while 6 scattered over three reels do not.
        EXPECT_TRUE(wilds >= 3 && wilds <= 9 && wilds == 3 * std::ssize(wildReels(rich)));

        // Starts from the variant and puts a wild back wherever the plain grid has one. If the
        // result equals the plain grid, the two differ in nothing but those cells.
        Grid restored = variant(family, spin);
        EXPECT_EQ(CheckTotal(Wild, restored), 0);
        for (std::size_t row = 0; row < rowCount; ++row) {
            for (std::size_t reel = 0; reel < reelCount; ++reel) {
                if (rich[row][reel] != Wild) continue;
                // A scatter in place of a wild could start a feature, so the symbol that replaced
                // it must be neither kind. This has to be checked before the next line overwrites
                // the cell.
                EXPECT_TRUE(restored[row][reel] != Free && restored[row][reel] != Bonus);
                restored[row][reel] = Wild;
            }
        }
        EXPECT_EQ(restored, rich);
    }
    const Spin theRest[] = {{1, 15}, {2, 8}, {4, 4}, {8, 1}, {14, 7}, {16, 1}};
    for (const auto& [family, spin] : theRest) {
        const int wilds = CheckTotal(Wild, plain(family, spin));
        EXPECT_TRUE(wilds >= 3 && wilds <= 9) << sessionGridName(family, spin);
    }

    EXPECT_EQ(CheckTotal(Wild, plain(2, 8)), 6);
    EXPECT_EQ(CheckTotal(Wild, variant(2, 8)), 4);
    EXPECT_EQ(winningLines(variant(2, 8), 5), (std::vector{1, 2, 4, 5}));
    EXPECT_EQ(longestOpenWin(variant(2, 8)), (LineRun{Uva, 5}));

    EXPECT_EQ(wildReels(plain(4, 4)), "4");
    // The wild reel moves from the last place to the first, where it begins a run on every line,
    // so all 27 hold three Guinda.
    EXPECT_EQ(wildReels(variant(4, 4)), "0");
    EXPECT_EQ(CheckTotal(Wild, variant(4, 4)), 3);
    EXPECT_EQ(linesWith(variant(4, 4), {Guinda, 3}, 27), 27);

    EXPECT_EQ(wildReels(plain(8, 1)), "03");
    // One wild reel moves from 3 to 2, which gives a run of four A on each of the five open lines.
    EXPECT_EQ(wildReels(variant(8, 1)), "02");
    EXPECT_EQ(CheckTotal(Wild, variant(8, 1)), 6);
    EXPECT_EQ(linesWith(variant(8, 1), {A, 4}, 5), 5);

    EXPECT_EQ(wildReels(plain(16, 1)), "034");
    // Loses the wilds of reels 0 and 3 and keeps those of the last.
    EXPECT_EQ(wildReels(variant(16, 1)), "4");
    EXPECT_EQ(CheckTotal(Wild, variant(16, 1)), 3);
    // This variant has the same cells as its plain grid, as the list of equal pairs below records,
    // so nothing is compared here.
    EXPECT_FALSE(wildReels(plain(14, 7)).empty());
}

TEST(Catalogue, ScatterVariantsChangeTheirScatters) {
    const struct {
        int family, spin;
        std::string_view scatter;
        // Going from 3 to 2 takes a feature away, while 1 to 3 and 0 to 4 give one. The last rows
        // have two on both sides: those variants differ from their plain grids in other cells, as
        // none of them is among the equal pairs.
        int inPlain, inVariant;
    } cases[] = {
        {4, 1, Free, 3, 2},    {7, 4, Free, 3, 2},    {7, 24, Free, 3, 2},   {11, 8, Free, 2, 0},  {15, 12, Free, 3, 2},
        {15, 13, Free, 5, 0},  {15, 14, Free, 4, 2},  {15, 17, Free, 6, 2},  {15, 18, Free, 5, 2}, {4, 14, Bonus, 5, 0},
        {11, 24, Bonus, 4, 2}, {15, 8, Bonus, 5, 1},  {15, 19, Bonus, 3, 0}, {2, 15, Bonus, 2, 0}, {1, 18, Bonus, 1, 3},
        {14, 26, Bonus, 0, 4}, {1, 28, Bonus, 2, 2},  {2, 18, Bonus, 2, 2},  {2, 24, Bonus, 2, 2}, {4, 13, Bonus, 2, 2},
        {8, 25, Bonus, 2, 2},  {11, 13, Bonus, 2, 2},
    };
    for (const auto& [family, spin, scatter, inPlain, inVariant] : cases) {
        SCOPED_TRACE(variantGridName(family, spin));
        EXPECT_EQ(CheckTotal(scatter, plain(family, spin)), inPlain);
        EXPECT_EQ(CheckTotal(scatter, variant(family, spin)), inVariant);
    }
    // The plain grid of this spin pays five Uva on four open lines, so the variant gives up that
    // win for its bonus.
    EXPECT_EQ(linesWith(variant(1, 18), {Uva, 5}, 27), 0);
}

TEST(Catalogue, OnlySeventeenPairsAreEqual) {
    // No name appears twice, so each pair takes exactly one grid off the number of different ones.
    // A third grid equal to a pair would need a count of its own below.
    const std::pair<std::string_view, std::string_view> pairs[] = {
        {"resultFreeGames4", "resultSession3Spin4"},
        {"resultFreeGames17", "resultSession3Spin17"},
        {"result14", "resultSession7Spin6"},
        {"resultSession2Spin8", "resultSession8Spin1"},
        {"resultSession4Spin24", "resultDesplume24"},
        {"resultSession6Spin7", "resultSession6Spin8"},
        {"resultSession8Spin29", "resultSession10Spin8"},
        {"resultSession9Spin6", "resultSession18Spin3"},
        {"resultSession11Spin2", "resultSession12Spin3"},
        {"resultSession14Spin7", "resultSession14Spin7B"},
        {"resultSession14Spin10", "resultDesplume101"},
        {"resultSession18Spin13", "resultSession19Spin13"},
        {"resultDesplume1", "resultDesplume62"},
        {"resultDesplume5", "resultDesplume12"},
        {"resultDesplume9", "resultDesplume10"},
        {"resultDesplume15", "resultDesplume44"},
        {"resultDesplume108", "resultDesplume109"},
    };
    for (const auto& [first, second] : pairs) EXPECT_EQ(named(first), named(second)) << first;

    // Ordered by content, so equal grids fall together whatever their names. 818 - 17 leaves 801,
    // and a further equal pair that is not listed would make the set smaller than that.
    std::set<Grid> different;
    for (const auto& [name, grid] : catalogue().grids()) different.insert(grid);
    EXPECT_EQ(different.size(), 818 - std::size(pairs));
}

}  // namespace
}  // namespace vellorin
