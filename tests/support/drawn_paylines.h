// The 27 paylines drawn as the rules give them, typed apart from the game so that the tests can hold the game's own
// table to them: X marks the cell that a line takes on each reel, in the top, middle and bottom row.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace vellorin {

using DrawnLine = std::array<std::string_view, 3>;

// Line n is entry n - 1.
inline constexpr std::array<DrawnLine, 27> drawnPaylines{{
    {".....", "XXXXX", "....."},  // 1
    {"XXXXX", ".....", "....."},  // 2
    {".....", ".....", "XXXXX"},  // 3
    {"..X..", ".X.X.", "X...X"},  // 4
    {"X...X", ".X.X.", "..X.."},  // 5
    {"...XX", "..X..", "XX..."},  // 6
    {"XX...", "..X..", "...XX"},  // 7
    {"..X..", "XX.XX", "....."},  // 8
    {".....", "XX.XX", "..X.."},  // 9
    {".....", "X...X", ".XXX."},  // 10
    {".XXX.", "X...X", "....."},  // 11
    {".X.X.", ".....", "X.X.X"},  // 12
    {"X.X.X", ".....", ".X.X."},  // 13
    {"X...X", "..X..", ".X.X."},  // 14
    {".X.X.", "..X..", "X...X"},  // 15
    {".....", "X.X.X", ".X.X."},  // 16
    {".X.X.", "X.X.X", "....."},  // 17
    {"X.X.X", ".X.X.", "....."},  // 18
    {".....", ".X.X.", "X.X.X"},  // 19
    {"X...X", ".....", ".XXX."},  // 20
    {".XXX.", ".....", "X...X"},  // 21
    {".X...", "X.X.X", "...X."},  // 22
    {"...X.", "X.X.X", ".X..."},  // 23
    {"X....", ".XXX.", "....X"},  // 24
    {"....X", ".XXX.", "X...."},  // 25
    {"XX.XX", ".....", "..X.."},  // 26
    {"..X..", ".....", "XX.XX"},  // 27
}};

// The row in which line 1 to 27 crosses a reel, or 3 if its drawing marks none there.
constexpr std::size_t drawnRow(int line, std::size_t reel) {
    const DrawnLine& drawing = drawnPaylines.at(static_cast<std::size_t>(line - 1));
    std::size_t row = 0;
    while (row < drawing.size() && drawing[row][reel] != 'X') ++row;
    return row;
}

}  // namespace vellorin
