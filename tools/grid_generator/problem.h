// The catalogue as a constraint problem: the grids to be found, in the order in which they are written, and what must
// be true of them. Every rule has one form: a number measured on each of some grids must add up to a value in a range.
#pragma once

#include "facts.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace vellorin::generator {

using GridId = std::size_t;  // a place in Problem::entries
using GridIds = std::vector<GridId>;
using Measure = std::function<int(const Facts&)>;

struct Range {
    Range(int exactly) : low(exactly), high(exactly) {}
    Range(int from, int to) : low(from), high(to) {}

    int distanceTo(int value) const { return value < low ? low - value : value > high ? value - high : 0; }

    int low;
    int high;
};

// How hard the search tries to meet a rule, for each unit by which it is missed.
enum class Weight { coins = 1, cells = 20, grids = 60 };

struct Rule {
    std::string about;  // shown when the search gives up
    GridIds grids;
    Measure measure;
    Range allowed;
    Weight weight;
};

// How much of its leader a following grid repeats. With allButWilds, an ordinary symbol may take a wild's place.
enum class Copy { everything, allButWilds };

struct Entry {
    std::string name;
    Grid pinned{};  // cells that are given; the empty ones are for the search to fill
    std::optional<GridId> leader{};
    std::optional<GridId> follower{};
    Copy copies = Copy::everything;
};

struct Problem {
    GridId add(std::string name);
    GridId find(std::string_view name) const;

    void pin(GridId grid, std::size_t row, std::size_t reel, std::string_view identifier);
    void tie(GridId leader, GridId follower, Copy copies);

    // A rule for one grid, for each of several, and for their sum.
    void require(GridId grid, std::string_view about, Measure measure, Range allowed);
    void requireEach(const GridIds& grids, std::string_view about, const Measure& measure, Range allowed);
    void requireTotal(GridIds grids, std::string_view about, Measure measure, Range allowed,
                      Weight weight = Weight::grids);

    std::vector<Entry> entries;
    std::vector<Rule> rules;
};

}  // namespace vellorin::generator
