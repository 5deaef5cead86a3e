/*
 * Hands the game's installer to the desktop runner and returns its result as the exit status.
 */
#include "platform/desktop/desktop_game.h"
#include "platform/desktop/stand_ins/house_advert.h"
#include "profile/machines.h"
#include "scenes/game.h"

static_assert(vellorin::houseCampaigns.size() == vellorin::machines.size(), "each machine has its house advert");

int main() {
    return vellorin::runOnDesktop(vellorin::installGameForPlayers);
}
