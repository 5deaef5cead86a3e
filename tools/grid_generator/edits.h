// The small random changes by which the search walks from one grid to the next.
#pragma once

#include "results/grid.h"

#include <cstdint>
#include <random>

namespace vellorin::generator {

// Draws without the standard distributions, whose results differ between libraries.
class Dice {
public:
    explicit Dice(std::uint32_t seed) : engine(seed) {}

    std::uint32_t bits() { return static_cast<std::uint32_t>(engine()); }
    std::size_t below(std::size_t bound) { return bits() % bound; }

    template <typename List>
    const auto& pick(const List& list) {
        return list[below(list.size())];
    }

private:
    std::mt19937 engine;
};

Grid randomGrid(Dice& dice);
void editAtRandom(Grid& grid, Dice& dice);

}  // namespace vellorin::generator
