// The one scene of all the machines: its layers, from the back, and the behaviours that its builders share. A feature
// has one builder, declared at the end of this file and called from buildMachineScene.
//
// A chest hides the four roots and the bonus game hides the first. Rules that must go on meanwhile live on `logic`.
#pragma once

#include <array>

#include "presentation/effect_manager_2d.h"
#include "presentation/effect_particle.h"
#include "scenes/machine/layout.h"
#include "scenes/machine/themes.h"
#include "scenes/widgets/widgets.h"
#include "slot/controls/gui_manager.h"
#include "slot/free_games.h"
#include "slot/game_data.h"
#include "slot/game_manager.h"
#include "slot/spin.h"

namespace vellorin {

struct MachineScene {
    Object& root;
    const Theme& theme;

    Object& logic = group(root, "Logic");

    Object& machineRoot = group(root, "Machine background");
    Object& background = group(machineRoot, "Background");
    Object& machine = group(machineRoot, "Machine");
    Object& cabinet = group(machine, "Cabinet");
    Object& sceneryBehind = group(machine, "Scenery behind the symbols");
    Object& reels = group(machine, "Reels");
    Object& sceneryInFront = group(machine, "Scenery over the symbols");
    Object& markers = group(machine, "Markers");

    Object& bonusBackground = hiddenGroup(root, "Bonus background");
    Object& bonusGame = hiddenGroup(root, "Bonus game");

    Object& canvas = group(root, "Canvas - GameManager");
    Object& topBar = group(canvas, "Top bar");
    Object& bottomBar = group(canvas, "Bottom bar");
    Object& spinControls = group(canvas, "Spin controls");
    Object& lessonShade = group(canvas, "Lesson shade");  // the top bar's blocker, and `blacken`
    Object& powerUps = group(canvas, "Power-ups");
    Object& chestShade = group(canvas, "Chest shade");  // `inividorTouch`, `blacken2` and `inividorTouch2`
    Object& spinBar = group(canvas, "Spin bar");
    Object& lines = group(canvas, "Lines");  // the lines panel, beside which the character stays lit
    Object& character = group(canvas, "Character");
    Object& banners = group(canvas, "Banners");
    Object& containerChallenge = hiddenGroup(canvas, "ContainerChallenge");
    Object& hands = group(canvas, "Hands");  // those that point at the machine; a pop-up covers them
    Object& popups = group(canvas, "Pop-ups");
    Object& effects = group(canvas, "Effects");

    GameManager& gameManager = logic.add<GameManager>();
    GameData& gameData = logic.add<GameData>();
    Spin& spin = logic.add<Spin>();
    GUIManager& guiManager = logic.add<GUIManager>();
    FreeGames& freeGames = logic.add<FreeGames>();
    EffectParticle& effectParticle = group(banners, "Particle effects").add<EffectParticle>();
    EffectManager2D& effectManager2D = logic.add<EffectManager2D>();

    // The symbols that rest in the window, by cell index. Filled by addReels.
    std::array<Ref<CardMovement>, cellCount> cards{};
};

void buildMachineScene(Object& root, const Theme& theme);

void addReels(MachineScene& scene);
void addAwardDisplay(MachineScene& scene);
void addMachineEffects(MachineScene& scene);
void addControls(MachineScene& scene);
void addGuidance(MachineScene& scene);
void addPowerUps(MachineScene& scene);
void addScenery(MachineScene& scene);
void addFreeGames(MachineScene& scene);
void addLinesShop(MachineScene& scene);

// The object that is loaded for each series of free games.
void buildFreeGamesPopups(Object& root);

}  // namespace vellorin
