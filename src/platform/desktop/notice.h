// Tells the player, in the game's window, of trouble with the saved game. It needs no engine, as there may be none.
#pragma once

#include <filesystem>

namespace vellorin {

class AssetFolder;
class Window;

enum class Notice { storeDamaged, storeInUse, storeUnwritable };

// Shows it until a click, a key or some seconds have passed. False if the player closed the window.
bool showNotice(Window& window, AssetFolder& assets, Notice notice, const std::filesystem::path& where);

}  // namespace vellorin
