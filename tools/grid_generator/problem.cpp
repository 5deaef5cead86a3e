/*
 * Builds the problem step by step: grids are added first, and pins, ties and rules then refer to
 * them by the id that add returned. An id is an index into entries, so entries may be appended but
 * not removed or reordered. The three ways to state a rule all end in requireTotal.
 */
#include "problem.h"

#include <algorithm>
#include <stdexcept>

namespace vellorin::generator {

GridId Problem::add(std::string name) {
    entries.push_back({.name = std::move(name)});
    return entries.size() - 1;
}

GridId Problem::find(std::string_view name) const {
    const auto found = std::ranges::find(entries, name, &Entry::name);
    if (found == entries.end()) throw std::invalid_argument("no grid is named " + std::string(name));
    return static_cast<GridId>(found - entries.begin());
}

void Problem::pin(GridId grid, std::size_t row, std::size_t reel, std::string_view identifier) {
    entries[grid].pinned[row][reel] = identifier;
}

// A grid takes part in one tie at most, as leader or as follower, so ties form pairs and no
// chains. All checks come before the first change.
void Problem::tie(GridId leader, GridId follower, Copy copies) {
    if (follower <= leader) throw std::invalid_argument(entries[follower].name + " comes before its leader");
    for (GridId grid : {leader, follower}) {
        const Entry& entry = entries[grid];
        if (entry.leader || entry.follower) throw std::invalid_argument(entry.name + " is tied to two grids");
    }
    entries[leader].follower = follower;
    entries[follower].leader = leader;
    entries[follower].copies = copies;
}

void Problem::require(GridId grid, std::string_view about, Measure measure, Range allowed) {
    requireTotal({grid}, about, std::move(measure), allowed);
}

void Problem::requireEach(const GridIds& grids, std::string_view about, const Measure& measure, Range allowed) {
    for (GridId grid : grids) require(grid, about, measure, allowed);
}

// The list must not be empty, as its first and last grid name the rule.
void Problem::requireTotal(GridIds grids, std::string_view about, Measure measure, Range allowed, Weight weight) {
    std::string subject = entries[grids.front()].name;
    if (grids.size() > 1) subject += " to " + entries[grids.back()].name;
    rules.push_back({subject + ": " + std::string(about), std::move(grids), std::move(measure), allowed, weight});
}

}  // namespace vellorin::generator
