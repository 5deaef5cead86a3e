// The lobby's challenge menu: the rival on the left, and beside it its machines, the levels, the goal and the terms.
#include "progression/challenges/challenges_main_menu.h"
#include "scenes/challenges/challenge_widgets.h"
#include "scenes/lobby/lobby_scene.h"
#include "scenes/machine/themes.h"
#include "scenes/widgets/counters.h"
#include "scenes/widgets/effects.h"

namespace vellorin {
namespace {

// Center of the portraits in the panel's body. The rays share it and the versus sign is placed
// relative to it, at (-257, 188), so the whole group moves with this one value.
constexpr Vec2 rivalAt{-385, 62};
constexpr float ladderX = 165, levelPitch = 80, levelsY = -8;

namespace say {
constexpr Localized win{.es = "Gana", .pt = "Ganhe", .en = "Win"};
constexpr Localized within{.es = "en", .pt = "em", .en = "in"};
constexpr Localized accept{.es = "Aceptar el desafío", .pt = "Aceitar o desafio", .en = "Accept the challenge"};
}  // namespace say

// The level with index `levelCount / 2` stands exactly at `ladderX`, 165, and its neighbors at 85
// and 245. The division is a whole one, so only an odd number of levels is centered.
float levelX(int index) {
    return ladderX + levelPitch * static_cast<float>(index - Challenges::levelCount / 2);
}

void addRival(ChallengesMainMenu& menu, Object& body) {
    rays(body, palette::pink.withAlpha(0.4f), {.at = rivalAt, .size = {370, 370}});
    menu.characters = rivalPortraits(body, 1, {.at = rivalAt});
    pulse(image(body, "meta/versus", {.at = rivalAt + Vec2{128, 126}, .scale = 0.7f}).object());
}

void addMachines(ChallengesMainMenu& menu, Object& body) {
    // Must come before the loop, which reads the first poster as the starting picture of every
    // machine. The list must not be empty.
    menu.slotsTextures = machinePosters();
    for (std::size_t block = 0; block < menu.currentesSlots.size(); ++block) {
        // Index 1 of a block is the second level of its machine. With three levels to a machine,
        // block 1 stands above index 4, in the middle of 3, 4 and 5, and the insets of 236 fit the
        // 3 * 80 = 240 that each block takes.
        const float x = levelX(static_cast<int>(block) * Challenges::levelsPerMachine + 1);
        image(body, "ui/inset", {.at = {x, 90}, .size = {236, 290}});
        menu.currentesSlots[block] = image(body, menu.slotsTextures[0], {.at = {x, 132}, .scale = 0.48f});
    }
}

void addLevels(ChallengesMainMenu& menu, Object& body) {
    // Added before the levels, so that its glow and ring lie behind their icons. Only its height
    // is set to that of the levels; x stays 0, which is not the place of any level.
    Object& selector = group(body, "Selector", {.at = {0, levelsY}});
    pulse(glow(selector, palette::gold, {.size = {150, 150}}).object(), 0.15f);
    Image& ring = image(selector, "fx/ring", {.size = {92, 92}});
    ring.color = palette::gold;
    pulse(ring.object(), 0.08f);
    menu.selector = selector;

    for (int index = 0; index < Challenges::levelCount; ++index) {
        Object& icon = image(body, "meta/level_node", {.at = {levelX(index), levelsY}, .size = {66, 66}}).object();
        label(icon, std::to_string(index + 1), text::number.sized(32), {.size = {44, 44}});
        // No field receives the tick, so its name is the handle by which it can be found under the
        // icon.
        image(icon, "icons/tick", {.at = {18, -18}, .size = {40, 40}}).object().name = "Tilde";
        menu.nivelChallenges[static_cast<std::size_t>(index)] = icon.add<NivelChallenge>();
    }
}

void addGoal(ChallengesMainMenu& menu, Object& body) {
    // The four parts take 130 + 250 + 64 + 180 = 624 and the three gaps 36, so 660 in all. The sum
    // to win starts out empty, while the time is fixed and written at once.
    Object& goal = row(body, {.at = {ladderX, -108}, .gap = 12});
    caption(goal, say::win, text::title.sized(44).aligned(Align::right), {.size = {130, 60}});
    menu.moneyGoal = amount(goal, "icons/coin", "", {.size = {250, 58}}, text::prize.sized(52));
    caption(goal, say::within, text::title.sized(44), {.size = {64, 60}});
    amount(goal, "meta/stopwatch", challengeTimeText(), {.size = {180, 58}}, text::prize.sized(52));
}

}  // namespace

void addChallenges(LobbyScene& lobby) {
    const Popup panel =
        popup(lobby.screens, "Challenges", menu::challenges.name, {.at = {0, -36}, .size = {1170, 600}});
    connectToMenu(lobby, panel, "Challenges", menu::challenges);
    lobby.manager.challengeMenu = panel.root;

    // The lobby's coins must exist before this is called. The panel's own bar takes over their
    // position and size, so the balance seems to stay where it was when the panel opens.
    const Object& purse = lobby.coins->object();
    InformativeBar& coins =
        currencyBar(panel.root, Consumibles::money, {.at = purse.position.xy(), .size = purse.size});
    Object& celebration = hiddenBurst(panel.root, fx::confetti()).object();

    // After the balance, which must be enabled by the time a prize is counted into it.
    auto& menu = group(panel.root, "Menu").add<ChallengesMainMenu>();
    menu.lobby = lobby.manager;
    menu.InformativeMoneyBar = coins;
    // One event drives both: the confetti is shown, and the lobby's bars are brought up to date
    // with the new balance.
    menu.prizePaid.subscribe(celebration, &Object::show);
    menu.prizePaid.subscribe(lobby.manager, &LobbyManager::UpdateAllBarsGui);

    addRival(menu, panel.body);
    addMachines(menu, panel.body);
    addLevels(menu, panel.body);
    addGoal(menu, panel.body);
    // Spans x from -535 to 105, and the button beside it from 133 to 523. Widening either one uses
    // up the gap of 28.
    challengeTerms(panel.body, {.at = {-215, -208}, .size = {640, 100}});
    Button& accept =
        button(panel.body, "AceptTheChallenge", style::confirm, say::accept, {.at = {328, -208}, .size = {390, 92}});
    pulse(accept.onTap(menu, &ChallengesMainMenu::AceptTheChallenge).object(), 0.03f);
    // Added to the root after the panel's body was made, so it opens on top of the whole panel.
    menu.needMoreMoney = needMoreMoneyPopup(panel.root);
}

}  // namespace vellorin
