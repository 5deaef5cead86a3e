/*
 * Supplies the builders of the objects that outlast scenes and fits each scene's root with its
 * services. addPersistentResources only registers the builders by name; each one fills the root it
 * is given when the engine calls it. addSceneServices works directly on the root of the scene
 * being built and chooses its sounds by the kind of scene.
 */
#include "scenes/persistent.h"

#include <span>

#include "profile/inventario.h"
#include "profile/manager_sounds.h"
#include "profile/scene_controller.h"
#include "profile/user_data.h"
#include "profile/user_data_manager.h"
#include "progression/characters/characters_manager.h"
#include "progression/chests/manager_chest.h"
#include "scenes/roster.h"
#include "scenes/tuning.h"

namespace vellorin {

namespace {

// The starting amounts come from tuning.h, so balance changes belong there.
void buildProfile(Object& root) {
    auto& data = root.add<UserData>();
    data.money = tuning::startingCoins;
    data.diamond = tuning::startingDiamonds;
    data.ExtraGamesMaquinaActual = tuning::extraFreeGames;
    data.ExtraBonusMaquinaActual = tuning::extraBonusPicks;
    root.add<Slot>();
    root.add<Lenguages>();
    root.add<DiaryGoalsData>();
    root.add<SlotGoalsData>();
    root.add<Challenges>();
    root.add<Inventario>();
}

void buildCharacters(Object& root) {
    root.add<CharactersManager>();
    addRoster(root);
}

void buildChestService(Object& root) {
    root.add<ManagerChest>().fatherGo = root.addChild("Chests");
    // The paths are plain strings that have to match the names of objects in the scenes. The
    // compiler cannot notice a mismatch, so rename both sides together.
    auto& roots = root.add<OffOnObjects>();
    roots.rutaLobbyCanvas = "Canvas - LobbyManager - On";
    roots.rutaCanvasMain = "Canvas - Main";
    roots.rutaLobbyBackgroundGeneral = "Lobby background";
    roots.rutaGameCanvas = "Canvas - GameManager";
    roots.rutaGameBackgroundGeneral = "Machine background";
    roots.rutaBonusGame = "Bonus game";
    roots.rutaBonusBackground = "Bonus background";
}

void buildSceneController(Object& root) {
    root.add<SceneController>();
}

// Keeps the order of the names, so a sound's position in its list is also its position among the
// clips.
std::vector<Clip> effectClips(std::span<const std::string_view> names) {
    std::vector<Clip> clips;
    for (const std::string_view name : names) clips.emplace_back("effects/" + std::string(name));
    return clips;
}

// Counts from 0: the stem "effects/reelStop" with a count of 3 gives reelStop0, reelStop1 and
// reelStop2. The files must be numbered without gaps.
std::vector<Clip> numberedClips(const std::string& stem, int count) {
    std::vector<Clip> clips;
    for (int number = 0; number < count; ++number) clips.emplace_back(stem + std::to_string(number));
    return clips;
}

AudioSource& loopingSource(Object& owner, std::string_view clip) {
    auto& source = owner.add<AudioSource>();
    source.clip = Clip(std::string(clip));
    source.loop = true;
    return source;
}

// All sources sit on one owner, each a separate component, so that a loop and a short effect can
// sound together without sharing a clip or a loop setting.
void addSoundPlayer(Object& owner, TheScene which, std::string_view music) {
    auto& sounds = owner.add<ManagerSounds>();
    sounds.audioSource1 = owner.add<AudioSource>();
    sounds.audioSource2 = owner.add<AudioSource>();
    sounds.audioSource3 = loopingSource(owner, "effects/loopMarimba");
    sounds.audioSource4 = owner.add<AudioSource>();
    sounds.audioSource5 = loopingSource(owner, "effects/loopBar");
    sounds.audioSource6 = owner.add<AudioSource>();
    sounds.audioSourceBackgroundMusic = loopingSource(owner, music);
    sounds.soundRieles = numberedClips("effects/reelStop", 3);
    sounds.bonusSounds = numberedClips("effects/bonusStep", 5);
    // Only the lobby gets the menu sounds; any other scene gets those of the game. The lists
    // differ, so a position in one means nothing in the other.
    sounds.soundList = which == TheScene::SceneTheLobby ? effectClips(menuSoundNames) : effectClips(gameSoundNames);
}

}  // namespace

void addPersistentResources(Engine& engine) {
    engine.addResource(std::string(persistentName::profile), buildProfile);
    engine.addResource(std::string(persistentName::characters), buildCharacters);
    engine.addResource(std::string(persistentName::chests), buildChestService);
    engine.addResource(std::string(persistentName::sceneController), buildSceneController);
}

void addSceneServices(Object& scene, TheScene which, std::string_view music) {
    // On the root itself, so that they wake before everything in the scene and no chest ever hides them.
    scene.add<UserDataManager>().thisScene = which;
    // `music` is used as it stands, with its folder, unlike the effect names, which get "effects/"
    // put before them.
    addSoundPlayer(scene, which, music);
    scene.add<Standby>().pictures = {"lobby/reward_background", "fx/rays"};
}

}  // namespace vellorin
