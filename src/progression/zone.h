// Where a control that both kinds of scene have stands: in a machine, or in the lobby.
#pragma once

namespace vellorin {

enum class Zone { InGame, lobby };

}  // namespace vellorin
