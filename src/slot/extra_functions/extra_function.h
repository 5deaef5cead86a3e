// A theme's rule for turning landed symbols into wilds, through scenery that comes and goes on the reels. The scenery
// lasts for one visit to the machine; nothing of it is stored.
#pragma once

#include <array>
#include <span>
#include <vector>

#include "platform/behaviour.h"
#include "slot/cells.h"

namespace vellorin {

class UsePowerUps;

class ExtraFunction : public Behaviour {
public:
    std::vector<Ref<Object>> cardsEffects;  // the scenery; a piece counts while it is shown
    Ref<UsePowerUps> usoPowerUps;           // through which cells become wilds

    // A spin starts: the scenery ages.
    virtual void SpinActive() = 0;
    // The reels have stopped, or a power-up has changed them: symbols turn wild, and new scenery may come.
    virtual void Active(const Grid& matrixResults) = 0;
    // Applies the theme's rule to every cell that shows `carta`.
    void CheckTotal(std::string_view carta, const Grid& lasCartasQueSalieron);

protected:
    static constexpr std::array letters{symbol::Jota, symbol::Q, symbol::A, symbol::K, symbol::Diez};
    static constexpr std::array grapes{symbol::Uva};

    // The theme's rule for one of the symbols that it looks for.
    virtual void landed(std::string_view carta, std::size_t cell) = 0;

    void checkEach(std::span<const std::string_view> symbols, const Grid& grid);
    void turnWild(std::size_t cell, int effect = 0);
    bool shown(std::size_t piece) const { return cardsEffects[piece]->activeSelf(); }
    Object& anyPiece() const;
    static void playScenerySound();
    static void logCell(std::size_t cell);
};

}  // namespace vellorin
