#include "platform/desktop/desktop_game.h"
#include "scenes/game.h"

int main() {
    return vellorin::runOnDesktop(vellorin::installGameForPlayers);
}
