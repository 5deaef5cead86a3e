/*
 * Loads a scene by its enum number and reports it to the chest service, on start as well as on
 * each change.
 */
#include "profile/scene_controller.h"

#include "platform/engine.h"
#include "progression/chests/manager_chest.h"

namespace vellorin {

void SceneController::start() {
    instance = this;
    ManagerChest::instance->ActualizeScene(currentScene);
}

void SceneController::ChangeScene(TheScene nextScene) {
    engine().loadScene(static_cast<int>(nextScene));
    ManagerChest::instance->ActualizeScene(nextScene);
    currentScene = nextScene;
}

}  // namespace vellorin
