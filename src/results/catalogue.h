// The 818 prepared grids that script every spin of the game, by name (see grid_names.h). They are kept as text in
// assets/data/grids.txt, which tools/grid_generator writes and the build compiles in. One grid a line, rows from the
// top:
//
//     result0: Guinda Bonus Bonus Guinda Guinda / Naranja Naranja Naranja Guinda Jota / Guinda Guinda Jota Jota Guinda
//
// Empty lines and lines that start with # are skipped.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "results/grid.h"

namespace vellorin {

class Catalogue {
public:
    using Grids = std::map<std::string, Grid, std::less<>>;

    // Throws std::runtime_error, with the line's number, on a malformed line or a name that comes twice.
    explicit Catalogue(std::string_view text);

    // Throws std::out_of_range on an unknown name.
    const Grid& at(std::string_view name) const;
    const Grids& grids() const { return grids_; }

private:
    void addLine(std::string_view line);

    Grids grids_;
};

// The game's own catalogue, read on first use. Its grids last as long as the program.
const Catalogue& catalogue();

}  // namespace vellorin
