// A theme's rule for turning landed symbols into wilds, through scenery that comes and goes on the reels. The scenery
// lasts for one visit to the machine, and is stored only with a spin in play (see slot/spin_in_play.h): a spin paid
// under it settles with it, and a visit that brings the spin back goes on with it.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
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

    // The scenery as it stands, as a word for its kind followed by its numbers, for a spin in play to keep.
    virtual std::string scenery() const = 0;
    // Shows in place of what is shown a scenery that scenery() gave, and answers whether it could: one of another
    // kind, or one that no visit can have shown, is not shown.
    virtual bool showScenery(std::string_view stored) = 0;
    // Whether some visit to a machine can have shown it.
    static bool possibleScenery(std::string_view stored);
    // The kinds of scenery, as stored.
    static constexpr std::string_view litCellsKind = "cells", stageLightsKind = "lights", firesKind = "fires",
                                      bubblesKind = "bubbles";

protected:
    static constexpr std::array letters{symbol::Jota, symbol::Q, symbol::A, symbol::K, symbol::Diez};
    static constexpr std::array grapes{symbol::Uva};

    // The theme's rule for one of the symbols that it looks for.
    virtual void landed(std::string_view carta, std::size_t cell) = 0;

    static std::string sceneryOf(std::string_view kind, std::span<const int> numbers);
    // The numbers of a possible scenery of this kind; none for another kind or one that cannot be.
    static std::optional<std::vector<int>> numbersOf(std::string_view stored, std::string_view kind);

    void checkEach(std::span<const std::string_view> symbols, const Grid& grid);
    void turnWild(std::size_t cell, int effect = 0);
    bool shown(std::size_t piece) const { return cardsEffects[piece]->activeSelf(); }
    Object& anyPiece() const;
    static void playScenerySound();
    static void logCell(std::size_t cell);
};

}  // namespace vellorin
