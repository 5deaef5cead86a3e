// Writes the catalogue of result grids to standard output:
//
//     grid_generator [seed] > grids.txt
//
// The default seed gives assets/data/grids.txt as it is committed.
#include "rules.h"
#include "search.h"

#include <charconv>
#include <iostream>
#include <span>
#include <stdexcept>

namespace vellorin::generator {
namespace {

constexpr std::uint32_t defaultSeed = 1;

// Without an argument the default seed holds. Otherwise the whole text must be a decimal number
// that fits 32 bits: 12 passes, while 12x, -1, 4294967296 and an empty text end in the usage
// error.
std::uint32_t seedFrom(std::span<char*> arguments) {
    if (arguments.size() <= 1) return defaultSeed;
    const std::string_view text = arguments[1];
    std::uint32_t seed = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seed);
    if (arguments.size() > 2 || error != std::errc() || end != text.data() + text.size()) {
        throw std::invalid_argument("usage: grid_generator [seed]");
    }
    return seed;
}

void writeCatalogue(std::ostream& out, std::uint32_t seed) {
    const Problem problem = catalogueProblem();
    // The search is over before the first line is written, so an exception from it leaves the
    // output empty.
    const std::vector<Grid> grids = solve(problem, seed);

    out << "# The result grids: one a line, its three rows from the top, each row from the left reel.\n"
        << "# Written by tools/grid_generator with seed " << seed << ". Change its script, not this file.\n";
    // Grids and entries share their index. A line has the form "name: a b c d e / f g h i j / k l
    // m n o".
    for (GridId id = 0; id < grids.size(); ++id) {
        out << problem.entries[id].name << ':';
        for (std::size_t row = 0; row < rowCount; ++row) {
            if (row > 0) out << " /";
            for (std::string_view cell : grids[id][row]) out << ' ' << cell;
        }
        out << '\n';
    }
    // A failed write may show only when the buffer is emptied; without this check a truncated
    // catalogue could end with status 0.
    if (!out.flush()) throw std::runtime_error("the catalogue could not be written");
}

}  // namespace
}  // namespace vellorin::generator

int main(int argc, char** argv) {
    using namespace vellorin::generator;
    try {
        writeCatalogue(std::cout, seedFrom({argv, static_cast<std::size_t>(argc)}));
        return 0;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
