// Simulated annealing over the whole catalogue. It edits one grid at a time and keeps an edit that lowers the cost, or
// by chance one that raises it a little. Broken rules cost more with every round, so the grids first mix freely and
// then settle. All arithmetic is on integers: one seed gives one catalogue, on any machine.
#pragma once

#include "problem.h"

#include <cstdint>
#include <vector>

namespace vellorin::generator {

// The grids of problem.entries, all different unless tied. Throws, naming the broken rules, if it finds none.
std::vector<Grid> solve(const Problem& problem, std::uint32_t seed);

}  // namespace vellorin::generator
