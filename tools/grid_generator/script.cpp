/*
 * Gives the generator its targets as constant tables, with no logic of their own. The tables refer
 * to one another by number alone: a SpinRef counts families from 1, so family 16 is the entry at
 * index 15 of sessionScripts, and moving an entry there breaks the references to it. The symbol
 * counts must agree with the number of spins and B variants, because a grid fills 15 cells. The
 * vectors are built when the program starts, so a static initialiser in another source file must
 * not read them: it might find them still empty.
 */
#include "script.h"

namespace vellorin::generator {

using namespace symbol;

// clang-format off
const std::array<SessionScript, scriptedSessionCount> sessionScripts = {{
    // Family 1
    {.symbols = {71, 18, 46, 47, 19, 97, 102, 59, 32, 26, 8},
     .free = {{11, 2}, {23, 2}, {29, 2}},
     .bonus = {{0, 2}, {2, 2}, {4, 2}, {15, 3}, {16, 2}, {23, 5}, {26, 2}, {28, 2}},
     .wins = {{0, Naranja, 3}, {1, Naranja, 5, 3}, {3, Uva, 5, 4}, {8, Naranja, 5, 2}, {13, Q, 5, 4},
              {15, Guinda, 4}, {16, Jota, 4, 2}, {18, Uva, 5, 4}, {22, Guinda, 5, 2}, {26, Uva, 3}, {28, Q, 4},
              {29, Naranja, 5, 3}},
     .boughtLineWins = {4}},
    // Family 2
    {.symbols = {68, 23, 7, 63, 64, 83, 57, 63, 46, 24, 12},
     .free = {{2, 2}, {3, 2}, {10, 2}, {25, 2}, {28, 2}},
     .bonus = {{6, 2}, {15, 2}, {18, 2}, {20, 4}, {23, 2}, {24, 2}, {27, 2}},
     .wins = {{2, Uva, 3, 4}, {3, Q, 3, 2}, {4, A, 3}, {6, Guinda, 3}, {9, Naranja, 5}, {17, Naranja, 5},
              {19, A, 4}, {26, Uva, 4}, {29, Guinda, 5, 5}},
     .boughtLineWins = {11, 20, 24}},
    // Family 3
    {.symbols = {39, 39, 49, 36, 54, 51, 48, 68, 47, 9, 10},
     .free = {{3, 2}, {12, 2}, {18, 4}, {25, 2}},
     .bonus = {{9, 2}, {15, 2}, {20, 2}, {27, 2}},
     .wins = {{1, K, 5}, {4, Diez, 5, 5}, {6, Naranja, 3, 2}, {7, Uva, 4, 4}, {12, Naranja, 4}, {13, Diez, 3},
              {16, A, 5}, {21, Q, 3}, {23, Q, 5}, {24, Diez, 4, 2}, {29, Diez, 3}, {30, Jota, 3}},
     .boughtLineWins = {3, 11, 27, 28}},
    // Family 4
    {.symbols = {140, 51, 14, 21, 57, 105, 56, 55, 48, 14, 9},
     .free = {{1, 3}, {9, 2}, {30, 2}},
     .bonus = {{9, 2}, {10, 2}, {13, 2}, {14, 5}},
     .wins = {{2, Jota, 3, 2}, {3, Guinda, 5, 3}, {7, Uva, 5, 5}, {13, Diez, 3, 2}, {17, Guinda, 3, 2},
              {20, K, 3, 5}, {21, A, 5}, {22, K, 5}, {23, A, 5, 2}, {25, Guinda, 3, 3}, {29, Uva, 5, 5}},
     .boughtLineWins = {8, 26}},
    // Family 5
    {.symbols = {47, 47, 63, 61, 68, 41, 36, 35, 38, 8, 6},
     .free = {{13, 2}, {25, 3}},
     .bonus = {{5, 2}, {19, 5}},
     .wins = {{1, Uva, 4, 2}, {3, Diez, 4, 4}, {5, Diez, 3}, {7, K, 5, 2}, {8, Naranja, 3}, {10, Q, 4},
              {11, Q, 4, 5}, {14, K, 5, 3}, {17, Guinda, 5, 2}, {19, Q, 4, 2}, {22, Jota, 3}, {24, Diez, 4, 5},
              {26, Q, 3, 5}, {27, Guinda, 4}, {29, Diez, 3}, {30, Jota, 4, 3}},
     .boughtLineWins = {16}},
    // Family 6
    {.symbols = {97, 53, 70, 24, 43, 35, 54, 53, 22, 8, 6},
     .free = {{4, 2}, {20, 2}, {27, 2}},
     .bonus = {{13, 2}, {14, 2}, {26, 2}},
     .wins = {{1, A, 4}, {7, Diez, 4}, {8, Diez, 4}, {12, A, 4}, {15, K, 5, 2}, {21, K, 3}, {25, A, 3}, {27, Q, 3},
              {28, Q, 4, 5}, {30, A, 5}},
     .boughtLineWins = {5, 9, 10, 19, 22, 23}},
    // Family 7
    {.symbols = {49, 71, 45, 72, 18, 87, 92, 0, 16, 4, 26},
     .free = {{1, 2}, {2, 2}, {3, 2}, {4, 3}, {18, 2}, {24, 3}, {26, 3}, {28, 5}},
     .bonus = {{19, 2}, {20, 2}},
     .wins = {{2, A, 4}, {11, Jota, 3, 2}, {15, Naranja, 3, 2}, {21, Jota, 3, 2}, {29, K, 4, 5}},
     .boughtLineWins = {10, 13, 16, 18, 19, 20, 23}},
    // Family 8
    {.symbols = {113, 22, 66, 37, 24, 66, 39, 49, 46, 25, 8},
     .free = {{13, 2}, {20, 2}, {21, 3}},
     .bonus = {{4, 2}, {5, 2}, {12, 2}, {16, 2}, {20, 2}, {21, 4}, {24, 2}, {25, 2}, {27, 2}, {30, 2}},
     .wins = {{5, A, 3}, {8, Naranja, 4, 3}, {9, Naranja, 5}, {11, Diez, 5, 3}, {13, Diez, 3}, {14, Naranja, 3},
              {15, Jota, 4, 2}, {16, A, 5}, {22, Uva, 4, 2}, {25, A, 5, 2}, {28, Q, 5, 5}, {30, A, 5, 2}},
     .boughtLineWins = {4, 6, 27}},
    // Family 9
    {.symbols = {82, 78, 30, 69, 81, 60, 0, 19, 9, 18, 4},
     .free = {{18, 2}, {26, 2}},
     .bonus = {{2, 5}, {9, 2}, {16, 5}, {19, 2}, {28, 3}},
     .wins = {{2, Guinda, 3, 2}, {5, Guinda, 5}, {7, Diez, 3, 3}, {8, Diez, 4, 5}, {11, Uva, 5, 3}, {12, Diez, 3},
              {13, Diez, 3, 5}, {16, Jota, 5, 2}, {21, Guinda, 4, 2}, {24, Guinda, 3, 5}, {26, K, 5, 2},
              {27, Guinda, 3, 4}},
     .boughtLineWins = {14, 15, 19, 20}},
    // Family 10
    {.symbols = {48, 0, 37, 36, 65, 76, 51, 111, 5, 18, 3},
     .free = {{28, 2}},
     .bonus = {{5, 2}, {6, 2}, {17, 2}, {21, 2}, {27, 2}, {28, 3}, {30, 3}},
     .wins = {{3, A, 5}, {4, A, 5, 2}, {10, Q, 5, 3}, {15, Diez, 5, 2}, {16, Diez, 3}, {22, Diez, 3}, {24, Diez, 3}},
     .boughtLineWins = {1, 6, 7, 17, 18, 19, 20, 23, 25, 26}},
    // Family 11
    {.symbols = {45, 47, 125, 50, 48, 59, 49, 56, 10, 27, 9},
     .free = {{8, 2}, {26, 2}, {28, 5}},
     .bonus = {{5, 2}, {7, 2}, {9, 2}, {13, 2}, {15, 2}, {24, 4}, {26, 2}, {27, 3}, {29, 2}, {30, 2}},
     .wins = {{1, A, 5, 2}, {6, Jota, 3}, {10, Q, 3, 4}, {14, Q, 3, 2}, {17, Diez, 5}, {19, Jota, 5, 2}, {21, K, 3},
              {22, K, 3}, {23, K, 3}, {24, K, 3}},
     .boughtLineWins = {3, 25, 26}},
    // Family 12
    {.symbols = {20, 70, 51, 69, 84, 30, 61, 27, 18, 12, 8},
     .free = {{13, 4}, {19, 2}, {30, 2}},
     .bonus = {{5, 2}, {12, 2}, {18, 5}, {19, 2}},
     .wins = {{1, Uva, 5, 5}, {5, Q, 5, 2}, {7, Q, 5, 2}, {9, Jota, 3, 2}, {10, K, 5, 3}, {11, K, 3},
              {18, Naranja, 3, 2}, {21, Diez, 3}, {23, Diez, 3, 5}, {27, Jota, 4, 2}, {30, Diez, 3, 2}},
     .boughtLineWins = {2, 6, 14, 15, 16, 17, 19, 20, 26, 28, 29}},
    // Family 13
    {.symbols = {29, 61, 29, 84, 92, 34, 34, 45, 25, 15, 2},
     .free = {{24, 2}},
     .bonus = {{1, 2}, {2, 2}, {7, 2}, {15, 3}, {17, 3}, {23, 2}},
     .wins = {{4, Naranja, 5}, {6, Uva, 4, 2}, {10, Diez, 5}, {11, K, 5, 2}, {12, Uva, 3}, {20, K, 4, 2},
              {22, Diez, 3}, {23, Guinda, 3, 5}, {24, Diez, 3}, {26, Diez, 3, 5}, {27, Diez, 4}, {28, Diez, 5, 2}},
     .boughtLineWins = {1, 2, 3, 14, 25}},
    // Family 14
    {.symbols = {38, 71, 56, 67, 82, 50, 81, 14, 15, 17, 4},
     .free = {{23, 2}, {24, 2}},
     .bonus = {{3, 2}, {5, 2}, {11, 3}, {21, 2}, {22, 2}, {23, 2}},
     .wins = {{8, Q, 5, 4}, {14, K, 4}, {24, Diez, 3, 2}, {30, Jota, 3, 3}},
     .boughtLineWins = {2, 4, 6, 17, 25, 29}},
    // Family 15
    {.symbols = {38, 74, 40, 71, 75, 58, 44, 104, 4, 16, 31},
     .free = {{12, 3}, {13, 5}, {14, 4}, {17, 6}, {18, 5}},
     .bonus = {{3, 2}, {8, 5}, {19, 3}, {26, 2}, {30, 2}},
     .wins = {{11, K, 3, 5}, {13, Uva, 3}, {15, K, 5}, {17, Jota, 3}, {22, Guinda, 4, 5}, {23, Guinda, 5, 5},
              {30, Diez, 5}},
     .boughtLineWins = {3, 8, 21, 27}},
    // Family 16
    {.symbols = {55, 97, 42, 58, 68, 33, 107, 39, 59, 10, 2},
     .free = {{24, 2}},
     .bonus = {{15, 2}, {18, 2}, {23, 2}, {29, 2}},
     .wins = {{7, Diez, 3, 2}, {15, Uva, 3, 2}, {18, K, 5, 3}, {19, K, 5, 5}, {22, Jota, 5, 2}, {24, Naranja, 3},
              {28, Naranja, 5, 3}},
     .boughtLineWins = {2, 4, 27}},
    // Family 17
    {.symbols = {54, 65, 61, 55, 37, 45, 36, 72, 0, 11, 14},
     .free = {{13, 2}, {14, 2}, {16, 2}, {20, 2}, {23, 2}, {27, 2}, {30, 2}},
     .bonus = {{9, 2}, {12, 3}, {15, 2}, {17, 2}, {27, 2}},
     .wins = {{18, K, 5, 3}, {20, K, 3}, {30, Q, 5, 2}},
     .boughtLineWins = {10, 11}},
    // Family 18
    {.symbols = {71, 77, 43, 48, 69, 25, 51, 38, 6, 20, 2},
     .free = {{18, 2}},
     .bonus = {{1, 5}, {8, 2}, {14, 2}, {21, 5}, {27, 3}, {28, 3}},
     .wins = {{2, A, 3}, {5, Diez, 3}, {6, Uva, 3, 5}, {10, A, 3}, {17, K, 5, 5}, {19, Naranja, 3, 5},
              {20, Naranja, 5}, {24, Guinda, 3, 2}, {29, Naranja, 3}},
     .boughtLineWins = {1, 8, 23, 30}},
    // Family 19
    {.symbols = {39, 76, 35, 37, 71, 46, 57, 42, 29, 14, 4},
     .free = {{17, 2}},
     .bonus = {{3, 2}, {7, 2}, {11, 2}, {22, 3}, {23, 2}, {30, 2}},
     .wins = {{1, Q, 5, 5}, {7, Guinda, 4, 2}, {10, Diez, 4, 3}, {16, Diez, 3, 2}, {18, Diez, 4}, {19, K, 3},
              {20, K, 3}, {21, K, 3}, {28, Uva, 3}},
     .boughtLineWins = {3, 5, 6, 8, 11}},
    // Family 20
    {.symbols = {48, 79, 31, 37, 37, 79, 94, 16, 9, 16, 4},
     .free = {{12, 2}, {14, 2}},
     .bonus = {{2, 2}, {10, 2}, {12, 2}, {20, 3}, {21, 5}, {30, 2}},
     .wins = {{5, Q, 3}, {7, Guinda, 4}, {17, K, 5, 5}, {21, K, 4}},
     .boughtLineWins = {11, 19, 20, 25}},
}};
// clang-format on

const SymbolCounts freeGameSymbols = {45, 28, 35, 32, 35, 38, 35, 29, 173, 0, 0};
// Each position stands for the same symbol as in SessionScript::symbols, and only that order ties
// a count to its symbol. The numbers count cells, not grids: a grid that shows a symbol three
// times uses up three of its count. A count left off the end of such a list would still compile
// and read as zero, which says that the family holds none of that symbol.
const SymbolCounts fleecingSymbols = {203, 239, 329, 149, 88, 150, 113, 246, 54, 37, 26};
// The counts add up to 24 + 6 + 37 + 9 + 35 + 52 + 2 = 165 cells, which is 11 grids of 3 rows by 5
// reels. To raise one count, lower another by as much, or 11 grids can no longer meet them all.
// The four zeros are targets like the rest: those symbols are to be absent from the whole family.
const SymbolCounts wildMissSymbols = {0, 24, 6, 37, 0, 0, 9, 35, 52, 0, 2};
// Again 165 cells for 11 grids: 2 + 32 + 42 + 27 + 30 + 10 + 22. The last count, 22, comes to two
// cells a grid on average, while the symbol before it is absent. These totals bind the family as a
// whole and do not say how the cells are spread over its grids.
const SymbolCounts freeMissSymbols = {0, 2, 32, 42, 0, 27, 30, 0, 10, 0, 22};
// Another 165 cells, so a grid added to this family must bring 15 more with it. Here the 22 stands
// one place earlier than in freeMissSymbols, and the last count is 1: a single grid of the 11
// holds that symbol, in a single cell.
const SymbolCounts bonusMissSymbols = {0, 17, 29, 21, 0, 22, 27, 7, 19, 22, 1};

// An entry here adds a whole grid to its family, so the family's symbol counts must grow by 15
// cells with it. Family 16 shows the sum: its spins 1 to 30 and the eight variants below make 38
// grids, and its symbols add up to 38 * 15 = 570. No spin is listed both here and in
// scatterVariants, so a spin has at most one B variant.
const std::vector<SpinRef> wildVariants = {
    {1, 15},  {1, 17}, {2, 8},   {4, 3},  {4, 4},  {4, 21}, {4, 27}, {4, 28},  {6, 28},  {8, 1},   {8, 2},   {11, 16},
    {11, 20}, {14, 7}, {14, 15}, {16, 1}, {16, 5}, {16, 6}, {16, 9}, {16, 17}, {16, 18}, {16, 19}, {16, 28},
};

// The count is what the B variant holds, not a difference from the spin itself. It can be lower,
// as for spin 17 of family 15, which goes from six Free to two; zero, as for spin 13 there; equal,
// as for spin 28 of family 1; or higher, as for spin 18 of family 1, which its script does not
// name under bonus. These cells count towards the family as well: family 15 has 3 + 5 + 4 + 6 + 5
// = 23 Free in its script and 2 + 0 + 2 + 2 + 2 = 8 here, which makes the 31 that ends its
// symbols.
const std::vector<ScatterVariant> scatterVariants = {
    {{4, 1}, Free, 2},   {{7, 4}, Free, 2},    {{7, 24}, Free, 2},   {{11, 8}, Free, 0},   {{15, 12}, Free, 2},
    {{15, 13}, Free, 0}, {{15, 14}, Free, 2},  {{15, 17}, Free, 2},  {{15, 18}, Free, 2},  {{1, 18}, Bonus, 3},
    {{1, 28}, Bonus, 2}, {{2, 15}, Bonus, 0},  {{2, 18}, Bonus, 2},  {{2, 24}, Bonus, 2},  {{4, 13}, Bonus, 2},
    {{4, 14}, Bonus, 0}, {{8, 25}, Bonus, 2},  {{11, 13}, Bonus, 2}, {{11, 24}, Bonus, 2}, {{14, 26}, Bonus, 4},
    {{15, 8}, Bonus, 1}, {{15, 19}, Bonus, 0},
};

// After the spin come the row and then the reel, both counted from 0: {{2, 5}, 2, 0} is the third
// row of the first reel. Both have the same type and small values, so swapping them compiles and
// may still name a cell of the grid. None of these eight spins is listed among the wins or
// boughtLineWins of its family, so they pay nothing as scripted. Two of them do hold a pair of
// scatters: spin 10 of family 2 and spin 10 of family 4.
const std::vector<Lesson> lessons = {
    {{1, 5}, 1, 2}, {{1, 10}, 1, 1}, {{2, 5}, 2, 0}, {{2, 10}, 1, 1},
    {{3, 5}, 1, 2}, {{3, 10}, 1, 2}, {{4, 5}, 2, 0}, {{4, 10}, 1, 2},
};

// clang-format off
const std::vector<std::pair<std::string_view, Grid>> givenGrids = {
    {"result0", {{{Guinda, Bonus, Bonus, Guinda, Guinda},
                  {Naranja, Naranja, Naranja, Guinda, Jota},
                  {Guinda, Guinda, Jota, Jota, Guinda}}}},
    {"result15", {{{Bonus, Bonus, A, A, A},
                   {Wild, Guinda, Wild, Guinda, A},
                   {Wild, Naranja, A, A, Bonus}}}},
    {"result15B", {{{Guinda, Guinda, Guinda, Guinda, Guinda},
                    {A, Guinda, A, Guinda, A},
                    {Guinda, Guinda, Guinda, Guinda, A}}}},
    {"resultSession8Spin21", {{{Bonus, Free, Guinda, Uva, Bonus},
                               {Bonus, Free, Guinda, Uva, Uva},
                               {Guinda, Free, Bonus, Uva, Uva}}}},
    {"resultFreeGames1", {{{Guinda, Wild, Guinda, Guinda, Naranja},
                           {Guinda, Wild, Guinda, Naranja, Naranja},
                           {Guinda, Wild, Guinda, Naranja, Naranja}}}},
    {"resultDesplume1", {{{K, Q, Naranja, Q, Wild},
                          {K, Q, Naranja, Q, Wild},
                          {K, Q, Naranja, Q, Wild}}}},
    {"resultDesplumeFree", {{{Free, Free, Jota, Naranja, Naranja},
                             {Jota, Jota, Jota, Naranja, Naranja},
                             {Jota, Jota, Jota, Naranja, Naranja}}}},
    {"resultDesplumeWild5", {{{K, Uva, Uva, Wild, Wild},
                              {K, Uva, Uva, Wild, Wild},
                              {K, K, K, Wild, Wild}}}},
};
// clang-format on

const std::vector<std::pair<std::string_view, std::string_view>> equalGrids = {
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

}  // namespace vellorin::generator
