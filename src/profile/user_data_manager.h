// The bootstrap of every scene. It makes sure that the four objects which outlast scene changes exist, and must be the
// scene's first behaviour, because others read the profile as they wake.
#pragma once

#include <string_view>

#include "platform/behaviour.h"
#include "profile/machines.h"

namespace vellorin {

// The names under which they are loaded and found.
namespace persistentName {
inline constexpr std::string_view profile = "UserData e Inventario";
inline constexpr std::string_view characters = "ContenedorDePersonajes";
inline constexpr std::string_view chests = "All Chests - with Canvas";
inline constexpr std::string_view sceneController = "SceneController";
}  // namespace persistentName

class UserDataManager : public Behaviour {
public:
    TheScene thisScene = TheScene::SceneTheLobby;

    void awake() override;
};

}  // namespace vellorin
