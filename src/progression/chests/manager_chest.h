// The service through which every chest is opened. One serves all scenes, and it is told which of them is loaded.
#pragma once

#include "platform/behaviour.h"
#include "profile/machines.h"
#include "progression/chests/chests.h"

namespace vellorin {

class ManagerChest : public Behaviour {
public:
    static inline Ref<ManagerChest> instance;

    TheScene currentScene = TheScene::SceneTheLobby;

    void ActualizeScene(TheScene newScene) { currentScene = newScene; }

    void start() override;
};

}  // namespace vellorin
