// A bonus game that has begun and whose result has not been shown yet, as it is stored: what every pick hides and
// whether it is done, the picks left (or, in a timed game, the picks granted), the wins so far and the time left. The
// game stores it when it draws its prizes and again in the frame of each pick, so a game closed in the middle is taken
// up again, at the next visit to its machine, with the prizes it had drawn, and what it had shown is not shown again.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "slot/bonus/bonus_rules.h"

namespace vellorin {

struct BonusInPlay {
    enum class Pick { open, won, missed };
    struct Hidden {
        Prize prize;
        Pick state = Pick::open;
    };

    std::vector<Hidden> picks;  // in the order of the playfield's picks
    int picksLeft = 0;
    int wins = 0;
    int millisecondsLeft = 0;  // of a timed game

    Prize shown() const;  // what the picks already won have shown
    int openPicks() const;

    std::string text() const;
    // Reads what a game of this kind, with this many picks and at this stake, can have stored; anything else, as a
    // damaged store may hold, reads as no game at all, and what it had shown has been paid anyway.
    static std::optional<BonusInPlay> read(std::string_view text, PocketsGames game, std::size_t pickCount, int stake);
};

}  // namespace vellorin
