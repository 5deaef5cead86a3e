#include "slot/spin_in_play.h"

#include <algorithm>
#include <sstream>

#include "profile/keys.h"
#include "profile/user_data.h"
#include "slot/bets.h"
#include "slot/owed_features.h"

namespace vellorin {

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
            const auto known = std::ranges::find(symbol::all, identifier);
            if (known == symbol::all.end()) return std::nullopt;
            cell = *known;
        }
    }
    std::string more;
    if (in >> more) return std::nullopt;
    return spin;
}

std::optional<SpinInPlay> SpinInPlay::of(Slots machine) {
    return read(prefs().getString(keys::spinInPlay(machine)));
}

void SpinInPlay::keep(Slots machine, const SpinInPlay& spin) {
    prefs().setString(keys::spinInPlay(machine), spin.text());
}

void SpinInPlay::strikeOff(Slots machine) {
    if (!prefs().getString(keys::spinInPlay(machine)).empty()) prefs().setString(keys::spinInPlay(machine), "");
}

}  // namespace vellorin
