/*
 * Fills a first grid at random and then changes it by one small step at a time. editAtRandom draws
 * one function from the edits table and runs it on the grid in place. Cells, reels and symbols all
 * come from the same Dice, so the order and number of draws decide what a seed yields.
 */
#include "edits.h"

#include "slot/paylines.h"

#include <utility>

namespace vellorin::generator {
namespace {

std::string_view& anyCell(Grid& grid, Dice& dice) {
    auto& row = grid[dice.below(rowCount)];
    return row[dice.below(reelCount)];
}

void setCell(Grid& grid, Dice& dice) {
    const std::string_view identifier = dice.pick(symbol::all);
    anyCell(grid, dice) = identifier;
}

void swapCells(Grid& grid, Dice& dice) {
    std::string_view& first = anyCell(grid, dice);
    // The second draw may hit the same cell, and the grid then stays as it was.
    std::swap(first, anyCell(grid, dice));
}

void fillReel(Grid& grid, Dice& dice) {
    const std::size_t reel = dice.below(reelCount);
    const std::string_view identifier = dice.pick(symbol::all);
    for (auto& row : grid) row[reel] = identifier;
}

void swapReels(Grid& grid, Dice& dice) {
    const std::size_t first = dice.below(reelCount);
    const std::size_t second = dice.below(reelCount);
    for (auto& row : grid) std::swap(row[first], row[second]);
}

// Two symbols trade places everywhere, which keeps the shape of the grid's wins.
void swapSymbols(Grid& grid, Dice& dice) {
    // A copy and not a reference, since the loop below rewrites the drawn cell and would otherwise
    // compare against its new symbol.
    const std::string_view first = anyCell(grid, dice);
    const std::string_view second = dice.pick(symbol::all);
    for (auto& row : grid) {
        for (std::string_view& cell : row) cell = cell == first ? second : cell == second ? first : cell;
    }
}

// Carries the first symbol of an open line along it, far enough to win.
void layRun(Grid& grid, Dice& dice) {
    const Payline& line = MatrixDeCombinaciones[dice.below(openPaylineCount)];
    // Gives 3, 4 or 5 cells, the lengths for which the paytable has a price.
    const std::size_t length = shortestWinningRun + dice.below(3);
    for (std::size_t reel = 1; reel < length; ++reel) grid[line[reel]][reel] = grid[line[0]][0];
}

void stackRows(Grid& grid, Dice& dice) {
    const auto row = dice.pick(grid);
    grid.fill(row);
}

// An edit that is listed more often is tried more often.
constexpr std::array edits = {setCell,   setCell,  setCell,   setCell,     setCell, swapCells,
                              swapCells, fillReel, swapReels, swapSymbols, layRun,  stackRows};

}  // namespace

Grid randomGrid(Dice& dice) {
    Grid grid;
    for (auto& row : grid) {
        for (std::string_view& cell : row) cell = dice.pick(symbol::all);
    }
    return grid;
}

void editAtRandom(Grid& grid, Dice& dice) {
    dice.pick(edits)(grid, dice);
}

}  // namespace vellorin::generator
