// The ladder on which progress is measured. One session is one spin chest; the first twenty have their own scripted
// results, and the player then stays in `SessionX` for good.
#pragma once

#include <string>

namespace vellorin {

// clang-format off
enum class Session {
    Session1, Session2, Session3, Session4, Session5, Session6, Session7, Session8, Session9, Session10,
    Session11, Session12, Session13, Session14, Session15, Session16, Session17, Session18, Session19, Session20,
    SessionX,
};
// clang-format on

inline constexpr int spinsPerSession = 25;

// The member's name.
inline std::string nameOf(Session session) {
    return session == Session::SessionX ? "SessionX" : "Session" + std::to_string(static_cast<int>(session) + 1);
}

}  // namespace vellorin
