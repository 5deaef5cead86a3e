#include "profile/user_data_manager.h"

#include "platform/engine.h"
#include "profile/scene_controller.h"
#include "profile/user_data.h"

namespace vellorin {

namespace {

// The new object, or null when it was there already.
Object* spawnIfMissing(std::string_view name) {
    return engine().persistent().child(name) ? nullptr : engine().load(name, engine().persistent());
}

}  // namespace

// They start in this order, and each relies on those before it having started.
void UserDataManager::awake() {
    spawnIfMissing(persistentName::profile);
    spawnIfMissing(persistentName::characters);
    spawnIfMissing(persistentName::chests);
    if (const Object* created = spawnIfMissing(persistentName::sceneController)) {
        created->get<SceneController>()->currentScene = thisScene;
    }
    // What the last machine still owed when it was left, or when the game was closed.
    for (const Consumibles currency : {Consumibles::money, Consumibles::diamond, Consumibles::star}) {
        profile().payOwed(currency);
    }
}

}  // namespace vellorin
