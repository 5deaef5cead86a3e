// The only way in which the game changes scene. It keeps the chest service told, because a chest hides different
// things in the lobby and in a machine.
#pragma once

#include "platform/behaviour.h"
#include "profile/machines.h"

namespace vellorin {

class SceneController : public Behaviour {
public:
    static inline Ref<SceneController> instance;

    TheScene currentScene = TheScene::SceneTheLobby;

    void ChangeScene(TheScene nextScene);

    void start() override;
};

}  // namespace vellorin
