/*
 * Holds the payline code to answers worked out by hand and to the drawn lines. The first tests fix
 * how a line is read from a grid, how far its leading run goes and whether that run pays; the
 * later ones check the table of lines itself, for repeats and then cell by cell.
 */
#include "slot/paylines.h"

#include <gtest/gtest.h>

#include <set>

#include "support/drawn_paylines.h"

namespace vellorin {
namespace {

using namespace symbol;

TEST(Paylines, LeadingRunTakesWildsOnEitherSide) {
    const struct {
        LineSymbols line;
        LineRun run;
        bool pays;
    } cases[] = {
        {{K, K, Wild, K, Q}, {K, 4}, true},
        {{Wild, K, Wild, K, A}, {K, 4}, true},
        {{Wild, Wild, Wild, Q, A}, {Q, 4}, true},
        {{Wild, Wild, Wild, Wild, Wild}, {Wild, 5}, true},
        {{Uva, Uva, Uva, Free, Uva}, {Uva, 3}, true},
        {{K, K, Q, K, K}, {K, 2}, false},
        {{Wild, Wild, Free, Free, Free}, {Free, 5}, false},
        {{Bonus, Bonus, Bonus, A, A}, {Bonus, 3}, false},
    };
    for (const auto& [line, run, pays] : cases) {
        SCOPED_TRACE(testing::PrintToString(line));
        EXPECT_EQ(CantidadDeFigurasIgualesEn(line), run);
        // Length alone does not make a run pay: two wilds before three Free count as five Free,
        // yet a scatter earns nothing on a line.
        EXPECT_EQ(run.pays(), pays);
    }
}

TEST(Paylines, LinesAreReadRowByReelAndScattersCountAnywhere) {
    const Grid grid = {{{Free, Q, K, A, Free}, {A, K, Uva, Wild, Q}, {K, Free, Q, Jota, Diez}}};
    EXPECT_EQ(readLine(grid, payline(4)), (LineSymbols{K, K, K, Wild, Diez}));
    EXPECT_EQ(runOnLine(grid, 4), (LineRun{K, 4}));
    EXPECT_EQ(CheckTotal(Free, grid), 3);
    EXPECT_EQ(CheckTotal(Bonus, grid), 0);
}

TEST(Paylines, NoLineIsSoldTwice) {
    EXPECT_EQ(std::set(MatrixDeCombinaciones.begin(), MatrixDeCombinaciones.end()).size(), 27u);
}

TEST(Paylines, EachLineTakesTheCellsThatItsDrawingMarks) {
    for (int line = 1; line <= paylineCount; ++line) {
        for (std::size_t reel = 0; reel < reelCount; ++reel) {
            // One mark per reel is settled first, because drawnRow stops at the first X and gives
            // 3 where there is none.
            const auto marks = std::ranges::count(drawnPaylines[line - 1], 'X', [reel](auto row) { return row[reel]; });
            ASSERT_EQ(marks, 1) << "the drawing of line " << line << " on reel " << reel;
            EXPECT_EQ(payline(line)[reel], drawnRow(line, reel)) << "line " << line << ", reel " << reel;
        }
    }
}

}  // namespace
}  // namespace vellorin
