// How the fifteen cells are numbered wherever a machine keeps one thing for each: reel by reel from the left, and
// within a reel from the top.
#pragma once

#include "results/grid.h"

namespace vellorin {

inline constexpr std::size_t cellCount = rowCount * reelCount;

constexpr std::size_t cellIndex(std::size_t row, std::size_t reel) {
    return reel * rowCount + row;
}
constexpr std::size_t rowOfCell(std::size_t cell) {
    return cell % rowCount;
}
constexpr std::size_t reelOfCell(std::size_t cell) {
    return cell / rowCount;
}

}  // namespace vellorin
