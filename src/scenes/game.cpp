#include "scenes/game.h"

#include "platform/engine.h"
#include "scenes/lobby/lobby_scene.h"
#include "scenes/persistent.h"

namespace vellorin {

void installGame(Engine& engine) {
    addPersistentResources(engine);
    engine.addScene(buildLobby);
}

std::optional<ShownGrid> shownGrid() {
    return std::nullopt;
}

}  // namespace vellorin
