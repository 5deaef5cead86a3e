// The names under which the catalogue keeps its grids. The grids come in families: one for each scripted session, the
// free-game grids, the fleecing grids (desplume, "plucking") and three kinds of near miss.
#pragma once

#include <string>
#include <string_view>

namespace vellorin {

inline constexpr int scriptedSessionCount = 20;
inline constexpr int gridsPerSession = 30;
inline constexpr int freeGameGridCount = 30;
inline constexpr int fleecingGridCount = 109;
inline constexpr int nearMissGridCount = 11;  // of each kind

// Spin 1 to 30 of session family 1 to 20. Family 1 also has a spin 0.
inline std::string sessionGridName(int family, int spin) {
    if (family == 1) return "result" + std::to_string(spin);
    return "resultSession" + std::to_string(family) + "Spin" + std::to_string(spin);
}

// The B variant of a session's spin; only 45 spins have one.
inline std::string variantGridName(int family, int spin) {
    return sessionGridName(family, spin) + 'B';
}

// Free-game grid 1 to 30.
inline std::string freeGameGridName(int number) {
    return "resultFreeGames" + std::to_string(number);
}

// Fleecing grid 1 to 109.
inline std::string fleecingGridName(int number) {
    return "resultDesplume" + std::to_string(number);
}

// Near miss 0 to 10 of the kind "Wild", "Free" or "Bonus". The name of number 0 carries no number.
inline std::string nearMissGridName(std::string_view kind, int number) {
    return "resultDesplume" + std::string(kind) + (number == 0 ? "" : std::to_string(number));
}

}  // namespace vellorin
