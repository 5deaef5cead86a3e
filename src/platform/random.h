// A seeded stream of random numbers that is the same on every system, so that one seed gives one game.
#pragma once

#include <cstdint>

namespace vellorin {

class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}

    std::uint64_t next();
    // From `low` up to but not including `high`; `low` when the range is empty.
    int range(int low, int high);
    // From `low` to `high`, both included.
    float range(float low, float high);

private:
    std::uint64_t state_;
};

}  // namespace vellorin
