/*
 * Draws one index at start and moves each card, with its counterpart, to the spot of the same
 * index.
 */
#include "presentation/random_cards.h"

#include <algorithm>

#include "platform/engine.h"

namespace vellorin {

void RandomCards::start() {
    const int arrangement = randomRange(0, static_cast<int>(randomPositions.size()));
    logLine(std::to_string(arrangement) + "random iss");
    GoRandom(randomPositions[static_cast<std::size_t>(arrangement)]);
}

void RandomCards::GoRandom(const Places& randomlist) {
    // Stops at the shorter list: with six cards and four spots, the last two stay put.
    for (std::size_t i = 0; i < std::min(cards.size(), randomlist.size()); ++i) {
        const Vec3 spot = randomlist[i]->worldPosition();
        cards[i]->setWorldPosition(spot);
        if (i < cardShowed.size()) cardShowed[i]->setWorldPosition(spot);
    }
}

}  // namespace vellorin
