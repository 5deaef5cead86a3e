/*
 * Registers six chest screens with the engine, pairing a name from `chestScreen` with the function
 * that furnishes the screen's root, so a new screen needs both a builder and an entry here.
 */
#include "scenes/chests/chest_screens.h"

#include "platform/engine.h"
#include "progression/chests/manager_chest.h"

namespace vellorin {

void addChestScreens(Engine& engine) {
    engine.addResource(std::string(chestScreen::spin), buildSpinChest);
    engine.addResource(std::string(chestScreen::specialOffers), buildSpecialOfferChest);
    engine.addResource(std::string(chestScreen::characters), buildCharacterChest);
    engine.addResource(std::string(chestScreen::simple), buildSimpleChest);
    engine.addResource(std::string(chestScreen::line), buildLineChest);
    engine.addResource(std::string(chestScreen::work), buildWorkChest);
}

}  // namespace vellorin
