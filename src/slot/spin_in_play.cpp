#include "slot/spin_in_play.h"

#include <algorithm>
#include <sstream>

#include "profile/keys.h"
#include "profile/user_data.h"
#include "results/catalogue.h"
#include "slot/bets.h"
#include "slot/owed_features.h"

namespace vellorin {
namespace {

// One of the prepared grids, on which the theme's scenery may have put wilds.
bool prepared(const Grid& grid, bool themed) {
    const auto matches = [&](const auto& named) {
        for (std::size_t row = 0; row < rowCount; ++row) {
            for (std::size_t reel = 0; reel < reelCount; ++reel) {
                const std::string_view cell = grid[row][reel];
                if (cell != named.second[row][reel] && !(themed && cell == symbol::Wild)) return false;
            }
        }
        return true;
    };
    return std::ranges::any_of(catalogue().grids(), matches);
}

std::optional<std::string_view> identifierOf(std::string_view text) {
    if (text == symbol::stray) return symbol::stray;
    const auto known = std::ranges::find(symbol::all, text);
    if (known == symbol::all.end()) return std::nullopt;
    return *known;
}

}  // namespace

std::string SpinInPlay::text() const {
    std::ostringstream out;
    out << multiplier << ' ' << record << ' ' << free << ' ' << themed;
    for (const auto& row : grid) {
        for (const std::string_view cell : row) out << ' ' << cell;
    }
    return out.str();
}

std::optional<SpinInPlay> SpinInPlay::read(std::string_view text) {
    if (text.empty()) return std::nullopt;
    std::istringstream in{std::string(text)};
    SpinInPlay spin;
    int free = 0, themed = 0;
    if (!(in >> spin.multiplier >> spin.record >> free >> themed)) return std::nullopt;
    if (stakeOf(spin.multiplier) <= 0 || spin.record < 0 || spin.record >= OwedFeatures::recordCount) return {};
    if ((free != 0 && free != 1) || (themed != 0 && themed != 1)) return std::nullopt;
    spin.free = free == 1;
    spin.themed = themed == 1;
    for (auto& row : spin.grid) {
        for (std::string_view& cell : row) {
            std::string identifier;
            if (!(in >> identifier)) return std::nullopt;
            const auto known = identifierOf(identifier);
            if (!known) return std::nullopt;
            cell = *known;
        }
    }
    std::string more;
    if ((in >> more) || !prepared(spin.grid, spin.themed)) return std::nullopt;
    return spin;
}

std::optional<SpinInPlay> SpinInPlay::of(Slots machine, bool challenge) {
    std::optional<SpinInPlay> spin = read(prefs().getString(keys::spinInPlay(machine, challenge)));
    // Nor can a spin have paid a bet that the machine's level does not open.
    if (spin && profile().GetMyLevel(machine) < bets[betIndex(spin->multiplier)].level) return std::nullopt;
    return spin;
}

void SpinInPlay::keep(Slots machine, const SpinInPlay& spin, bool challenge) {
    prefs().setString(keys::spinInPlay(machine, challenge), spin.text());
}

void SpinInPlay::strikeOff(Slots machine, bool challenge) {
    const std::string key = keys::spinInPlay(machine, challenge);
    if (!prefs().getString(key).empty()) prefs().setString(key, "");
}

}  // namespace vellorin
