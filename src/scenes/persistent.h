// What all scenes share: the four objects that outlast scene changes, and the services with which each scene begins.
#pragma once

#include <string_view>

#include "profile/machines.h"

namespace vellorin {

class Engine;
class Object;

// The profile, the roster, the chest service and the scene controller, to be loaded by the first scene's bootstrap.
void addPersistentResources(Engine& engine);

// The bootstrap and the sound player. A scene calls this before it adds any behaviour of its own, so that the profile
// exists when those wake. `music` is a clip such as "music/lobby".
void addSceneServices(Object& scene, TheScene which, std::string_view music);

}  // namespace vellorin
