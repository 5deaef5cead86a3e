/*
 * Draws a pick's random prize within the bounds of its kind's row.
 */
#include "slot/bonus/bonus_rules.h"

#include <algorithm>

#include "platform/engine.h"

namespace vellorin {

int DrawRange::draw() const {
    return randomRange(low, high);
}

Prize drawPickPrize(PocketsGames game, int stake) {
    const BonusRules rules = rulesOf(game);
    const int coins = stake * rules.stakes.draw();
    // Fruit's {-3, 5} draws -3 to 4, so five of eight outcomes give 1.
    const int diamonds = std::max(rules.diamonds.draw(), 1);
    return randomRange(0, 2) == 0 ? Prize{.diamonds = diamonds} : Prize{.coins = coins};
}

}  // namespace vellorin
