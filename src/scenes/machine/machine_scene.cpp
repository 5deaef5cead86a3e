#include "scenes/machine/machine_scene.h"

#include "scenes/bonus/bonus_scene.h"
#include "scenes/chests/spin_bars.h"
#include "scenes/persistent.h"
#include "scenes/tuning.h"
#include "scenes/widgets/effects.h"

namespace vellorin {
namespace {

void wirePlayState(MachineScene& scene) {
    GameData& data = scene.gameData;
    data.spinMachine = scene.spin;
    data.guiManager = scene.guiManager;
    data.freeGames = scene.freeGames;
    for (const auto& [symbol, three, four, five] : tuning::paytable) {
        const std::string stem(symbol);
        data.awards.insert({{stem + "3", three}, {stem + "4", four}, {stem + "5", five}});
    }
}

void wireController(MachineScene& scene) {
    GameManager& manager = scene.gameManager;
    manager.guiManager = scene.guiManager;
    manager.GeneralUI = {scene.topBar, scene.bottomBar, scene.spinControls, scene.spinBar, scene.powerUps, scene.hands};
    manager.containerChallenge = scene.containerChallenge;
    manager.eventSistem = group(scene.root, "Input").add<InputGate>().object();
    manager.finalTransition = closingCurtain(scene.root);
    manager.finalTransition->add<Standby>().pictures = {"lobby/background"};
}

}  // namespace

void buildMachineScene(Object& root, const Theme& theme) {
    addSceneServices(root, sceneOf(theme.slot), theme.music());
    root.add<Standby>().pictures = {theme.picture("background"), theme.picture("bonus_background"), "fx/big_win"};
    MachineScene scene{root, theme};
    wirePlayState(scene);
    wireController(scene);

    addReels(scene);
    addAwardDisplay(scene);
    addMachineEffects(scene);
    addControls(scene);
    addGuidance(scene);
    addLinesShop(scene);
    addPowerUps(scene);
    addScenery(scene);
    addSpinBar(scene);
    addFreeGames(scene);
    addBonusGame(scene);

    openingCurtain(root);
}

}  // namespace vellorin
