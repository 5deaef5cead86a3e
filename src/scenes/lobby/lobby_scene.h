// The lobby: the main character on the left, the carousel of machines in the middle, the balances above and the menu
// below. The functions that each build one piece of it share this record of its layers and its core behaviours.
#pragma once

#include <array>

#include "lobby/lobby_manager.h"
#include "lobby/manager_levels_movement.h"
#include "profile/manager_sounds.h"
#include "scenes/game.h"
#include "scenes/widgets/widgets.h"

namespace vellorin {

struct LobbyScene {
    Object& root;     // for what a chest must not hide
    Object& panel;    // the lobby proper; each time it is shown, the main character has a hint ready
    Object& screens;  // what opens over it, or in its place
    LobbyManager& manager;
    ManagerSounds& sounds;

    Ref<InformativeBar> coins, diamonds, stars;
    Ref<ManagerLevelsMovement> carousel;
};

void buildLobby(Object& root, GameExtras extras);

// Where things stand.
namespace lobbyPlace {
inline constexpr Vec2 carousel{110, 50};
inline constexpr Vec2 spinChest{-420, -305};
inline constexpr Vec2 debugSwitch{420, 318};
inline constexpr Vec2 vipCard{572, 205};
}  // namespace lobbyPlace

struct MenuEntry {
    Vec2 at;
    std::string_view picture;
    Localized name;
};

namespace menu {
inline constexpr MenuEntry store{{-110, -292}, "menu/store", {.es = "Tienda", .pt = "Loja", .en = "Store"}};
inline constexpr MenuEntry characters{
    {55, -292}, "menu/characters", {.es = "Personajes", .pt = "Personagens", .en = "Characters"}};
inline constexpr MenuEntry challenges{
    {220, -292}, "menu/challenges", {.es = "Desafíos", .pt = "Desafios", .en = "Challenges"}};
inline constexpr MenuEntry dailyGoals{
    {385, -292}, "menu/daily_goals", {.es = "Metas diarias", .pt = "Metas diárias", .en = "Daily goals"}};
inline constexpr MenuEntry machineGoals{
    {550, -292}, "menu/machine_goals", {.es = "Metas del slot", .pt = "Metas do slot", .en = "Slot goals"}};
inline constexpr MenuEntry gifts{{580, 70}, "menu/gifts", {.es = "Regalos", .pt = "Presentes", .en = "Gifts"}};
inline constexpr MenuEntry videoOffers{
    {580, -70}, "menu/video_offers", {.es = "Vídeos", .pt = "Vídeos", .en = "Videos"}};
}  // namespace menu

// A picture with its name beneath, on the lobby panel. Touching it puts away the hands that point at the menu.
Button& menuButton(LobbyScene& lobby, std::string name, const MenuEntry& entry);
// Gives a pop-up its menu button "Open<name>" and its cross "Close<name>".
void connectToMenu(LobbyScene& lobby, const Popup& panel, const std::string& name, const MenuEntry& entry);
// Shows the coins and the diamonds above the shade of a pop-up that pays them.
void repeatBalances(LobbyScene& lobby, Object& shade);

void addCarousel(LobbyScene& lobby);
void addOptions(LobbyScene& lobby);
void addCollection(LobbyScene& lobby);
void addChallenges(LobbyScene& lobby);
void addDailyGoals(LobbyScene& lobby);
void addMachineGoals(LobbyScene& lobby);
void addGifts(LobbyScene& lobby);
void addVipCard(LobbyScene& lobby);

}  // namespace vellorin
