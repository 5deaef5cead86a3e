// What the reels show when they stop: three rows by five reels of symbol identifiers. The identifiers are the same on
// every machine; each theme hangs its own pictures on them.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace vellorin {

inline constexpr std::size_t rowCount = 3;
inline constexpr std::size_t reelCount = 5;

// Indexed [row][reel]: row 0 is the top, reel 0 the leftmost. The cells view static storage, so a grid is a plain
// value that can be copied and kept.
using Grid = std::array<std::array<std::string_view, reelCount>, rowCount>;

namespace symbol {

inline constexpr std::string_view A = "A";
inline constexpr std::string_view K = "K";
inline constexpr std::string_view Q = "Q";
inline constexpr std::string_view Jota = "Jota";        // the letter J
inline constexpr std::string_view Diez = "Diez";        // the number 10
inline constexpr std::string_view Guinda = "Guinda";    // the cherry: a theme's best picture
inline constexpr std::string_view Naranja = "Naranja";  // the orange: its third best
inline constexpr std::string_view Uva = "Uva";          // the grapes: its second best
inline constexpr std::string_view Wild = "Wild";        // stands in for any symbol on a payline
inline constexpr std::string_view Bonus = "Bonus";      // three anywhere start the bonus game
inline constexpr std::string_view Free = "Free";        // three anywhere start free games

inline constexpr std::array all = {A, K, Q, Jota, Diez, Guinda, Naranja, Uva, Wild, Bonus, Free};

// One cell of the catalogue holds this. No theme has such a symbol, so the cell shows the theme's fallback.
inline constexpr std::string_view stray = "JotaA";

}  // namespace symbol

}  // namespace vellorin
