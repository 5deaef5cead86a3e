// Hides the roots of the scene while a chest is shown, and shows them again afterwards. A root that was not shown is
// left alone.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "platform/behaviour.h"

namespace vellorin {

class OffOnObjects : public Behaviour {
public:
    // The names ("rutas") of the lobby's roots,
    std::string rutaLobbyCanvas, rutaCanvasMain, rutaLobbyBackgroundGeneral;
    // and of a machine's.
    std::string rutaGameCanvas, rutaGameBackgroundGeneral, rutaBonusGame, rutaBonusBackground;

    void LoobyOff() { hide({rutaLobbyCanvas, rutaCanvasMain, rutaLobbyBackgroundGeneral}); }
    void GameOff() { hide({rutaGameCanvas, rutaGameBackgroundGeneral, rutaBonusGame, rutaBonusBackground}); }
    // Both show all that was hidden since the last time.
    void LoobyRestore() { restore(); }
    void GameRestore() { restore(); }

private:
    void hide(std::initializer_list<std::string_view> roots);
    void restore();

    std::vector<Ref<Object>> currentGoes;
};

}  // namespace vellorin
