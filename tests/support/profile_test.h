// The fixture of unit tests that need the profile, the roster or sounds: the four persistent objects and the scenes,
// which hold nothing but their services. It begins in the lobby, one frame after a first launch.
#pragma once

#include "profile/manager_sounds.h"
#include "profile/scene_controller.h"
#include "profile/user_data.h"
#include "scenes/persistent.h"
#include "support/engine_test.h"

namespace vellorin {

inline void installServices(Engine& engine) {
    addPersistentResources(engine);
    for (int index = 0; index <= machineCount; ++index) {
        engine.addScene([index](Object& scene) { addSceneServices(scene, TheScene{index}, "music/lobby"); });
    }
}

class ProfileTest : public EngineTest {
protected:
    ProfileTest() { relaunch(); }

    // Lets the frame be stored, and starts the game again.
    void relaunch() {
        step();
        restart(installServices);
        step();
        recorded = {};
    }

    void enter(TheScene scene) {
        SceneController::instance->ChangeScene(scene);
        step(2);
        recorded = {};
    }

    static CharacterCard& card(std::string_view name) { return *profile().GetCardFromAllCharacters(name); }
};

}  // namespace vellorin
