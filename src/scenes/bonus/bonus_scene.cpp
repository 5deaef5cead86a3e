/*
 * Assembles the bonus game of a machine: the logic object with its links to the scene, one
 * playfield chosen by the theme, and the banner for a perfect game. The links are set before the
 * playfield is built, because its builder receives the game and adds to it. Two events, the
 * banner's appearance and the end of the game, silence the character's balloon.
 */
#include "scenes/bonus/bonus_scene.h"

#include "presentation/sequencers.h"
#include "scenes/bonus/playfields.h"
#include "scenes/widgets/effects.h"

namespace vellorin {
namespace {

// In the order of `PocketsGames`.
constexpr std::array playfields{addDiamonds, addVases, addBarrels, addWindmills, addBlowfish, addBears};
// This checks the number of builders, not their order: two swapped entries would compile and give
// a game the wrong playfield.
static_assert(playfields.size() == bonusKindCount, "each kind of bonus game has its playfield");

PerfectBonus& addPerfectBanner(Object& parent) {
    Object& root = hiddenGroup(parent, "Perfect bonus", {.at = {30, 130}});
    auto& banner = root.add<PerfectBonus>();
    Object& plate = image(root, "fx/big_win").object();
    springUp(plate);
    banner.perfectBonusText = label(plate, "", text::prize.sized(76), {.size = {510, 110}});
    banner.initial = palette::pink.withAlpha(0.3f);
    banner.end = text::prize.color;
    pulse(banner.perfectBonusText->object(), 0.05f, 0.6s);

    // A group of its own lets the banner's logic switch the confetti apart from the text.
    Object& party = hiddenGroup(root, "Party");
    for (const float x : {-280.f, 280.f}) particles(party, fx::confetti(), {x, 0});
    banner.myParticleEffect = party;
    return banner;
}

}  // namespace

void addBonusGame(MachineScene& scene) {
    auto& game = scene.logic.add<Bonus>();
    // Set first, since it picks the entry of `playfields` below and is read again by the shared
    // pick builders.
    game.thisGame = scene.theme.bonus;
    game.SlotGeneral = scene.machine;
    game.backgroundGeneral = scene.background;
    game.theGame = scene.bonusGame;
    game.backgroundBonusGame = scene.bonusBackground;
    game.container = scene.popups;

    image(scene.bonusBackground, scene.theme.picture("bonus_background"));
    playfields[static_cast<std::size_t>(game.thisGame)](scene.bonusGame, game);
    // Added after the playfield to the same parent, so the banner lies over the picks.
    game.perfectBonus = addPerfectBanner(scene.bonusGame);
    // The banner spreads its wings over the character's balloon, which has had its say by then.
    game.perfectBonus->object().add<ActiveEventOnEnabled>().eventToActive.subscribe(scene.gameManager,
                                                                                    &GameManager::OffChatCharacter);

    scene.gameData.bonus = game;
    // The game's last line would stay over the reels.
    game.BonusFinished.subscribe(scene.gameManager,
                                 [&manager = scene.gameManager](int) { manager.OffChatCharacter(); });
}

}  // namespace vellorin
