// The game in a window: puts the desktop's parts together, hands them to an engine and runs it.
#pragma once

#include <functional>

namespace vellorin {

class Engine;

// Returns the exit status when the game quits or its window is closed. Whatever stops it otherwise is one line on the
// standard error and a status of 1. All that it stores is in $XDG_DATA_HOME/vellorin, or ~/.local/share/vellorin.
int runOnDesktop(const std::function<void(Engine&)>& install);

}  // namespace vellorin
