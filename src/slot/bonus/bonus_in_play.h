// A bonus game that has begun and whose result has not been collected yet, as it is stored: what every pick hides and
// whether it is done, the picks left (or, in a timed game, the picks granted), the wins so far, the time left, whether
// its play is over, where the pieces appear one by one how far that has come, and the prize of a double-bonus chest
// over its result. The game stores it when it draws its prizes, again in the frame of each pick and of each piece that
// appears, in the frame its play ends with the verdict on it, in the frame that counts a perfect game and lights its
// banner, in the frame that puts its result up, and in that of the chest's pick; it is struck off in the frame of the
// collect. So a game closed in the middle is taken up again, at the next visit to its machine, with the prizes it had
// drawn, and what it had shown is not shown again; one closed after its play was over comes back as what the kill cut
// short (its banner, its result, its chest), and nothing it counted is counted twice.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "slot/bonus/bonus_rules.h"

namespace vellorin {

struct BonusInPlay {
    enum class Pick { open, won, missed };
    // Its play goes on; it is over, not perfect or perfect and not yet counted as such; it has been counted perfect and
    // its banner lit; or its result is up (its lamp of the double-bonus meter counted) and has not been collected.
    enum class Phase { playing, over, overPerfect, judged, result };
    struct Hidden {
        Prize prize;
        Pick state = Pick::open;
    };

    // A piece that has appeared and is still on screen, to be won: where it stands on the playfield, the touches that
    // it still needs and the pace at which it drifts.
    struct Adrift {
        int pick = 0;
        int x = 0, y = 0;
        int touchesLeft = 1;
        int speed = 0;  // 0 for one that appeared too late to have begun to drift
    };
    // Of a game whose pieces appear one by one, while it plays: how many of the pool have appeared, the time until the
    // next and those on screen. A store from before it was kept has none; that game had brought at least every piece up
    // to the last one done.
    struct Spawning {
        int count = 0;
        int nextInMilliseconds = 0;
        std::vector<Adrift> adrift;
    };

    std::vector<Hidden> picks;  // in the order of the playfield's picks
    int picksLeft = 0;
    int wins = 0;
    int millisecondsLeft = 0;  // of a timed game
    Phase phase = Phase::playing;
    std::optional<Spawning> spawning;
    Prize chest;  // what the double-bonus chest over the result added, once a card of it is picked

    Prize shown() const;  // what the picks already won and the chest have shown
    int openPicks() const;
    int donePicks() const { return static_cast<int>(picks.size()) - openPicks(); }
    // Of a game whose pieces appear one by one, how many have appeared.
    int spawned() const;
    // Whether nothing is left to play: also a game stored before its last moments as one playing.
    bool playIsOver(PocketsGames game) const;
    // Of a game whose play is over: whether it was perfect, from what it stored.
    bool perfect(PocketsGames game) const;

    std::string text() const;
    // Reads what a game of this kind, with this many picks and at this stake, can have stored; anything else, as a
    // damaged store may hold, reads as no game at all, and what it had shown has been paid anyway.
    static std::optional<BonusInPlay> read(std::string_view text, PocketsGames game, std::size_t pickCount, int stake);
};

}  // namespace vellorin
