// Where the main things of the machine screen stand. Every layer of the scene has its origin in the middle of the
// screen, so these places hold in all of them.
#pragma once

#include "platform/geometry.h"
#include "slot/cells.h"

namespace vellorin::machineLayout {

inline constexpr Vec2 windowCentre{0, 2};
inline constexpr Vec2 cellSize{168, 156};
inline constexpr Vec2 windowSize{cellSize.x * reelCount, cellSize.y* rowCount};

constexpr Vec2 cellCentre(std::size_t cell) {
    const auto reel = static_cast<float>(reelOfCell(cell)), row = static_cast<float>(rowOfCell(cell));
    return windowCentre + Vec2{(reel - 2) * cellSize.x, (1 - row) * cellSize.y};
}

inline constexpr float topBarY = 318, bottomBarY = -316;
inline constexpr float leftColumnX = -548, rightColumnX = 550;

inline constexpr Vec2 spinBarAt{0, topBarY};
inline constexpr Vec2 spinBarSize{330, 60};
inline constexpr Vec2 linesButtonAt{500, topBarY};
inline constexpr Vec2 characterAt{leftColumnX, 168};
inline constexpr Vec2 spinButtonAt{rightColumnX, -262};

constexpr Vec2 betButtonAt(std::size_t step) {
    return {-592 + 78 * static_cast<float>(step), bottomBarY};
}

}  // namespace vellorin::machineLayout
