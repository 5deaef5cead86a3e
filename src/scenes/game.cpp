#include "scenes/game.h"

#include "platform/engine.h"

namespace vellorin {

void installGame(Engine& engine) {
    engine.addScene([](Object&) {});
}

std::optional<ShownGrid> shownGrid() {
    return std::nullopt;
}

}  // namespace vellorin
