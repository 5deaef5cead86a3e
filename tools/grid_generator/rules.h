// What makes a catalogue right, and what makes one grid nicer to look at than another.
#pragma once

#include "problem.h"

namespace vellorin::generator {

// The 818 grids and every rule that they must meet.
Problem catalogueProblem();

// How contrived a grid looks, on the scale of the rules' weights. The search prefers less where the rules let it.
int ugliness(const Facts& facts);

}  // namespace vellorin::generator
