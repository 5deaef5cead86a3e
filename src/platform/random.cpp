/*
 * An integer range takes one number from the stream, or none when it is empty; a float range
 * always takes one.
 */
#include "platform/random.h"

namespace vellorin {

// SplitMix64: a counter, scrambled.
std::uint64_t Random::next() {
    std::uint64_t bits = state_ += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return bits ^ (bits >> 31);
}

int Random::range(int low, int high) {
    if (high <= low) return low;
    // Widened first, since `high - low` can exceed an int.
    const auto width = static_cast<std::uint64_t>(std::int64_t{high} - low);
    return static_cast<int>(low + static_cast<std::int64_t>(next() % width));
}

float Random::range(float low, float high) {
    constexpr int steps = 1 << 24;
    // The extra step makes `high` reachable.
    return low + (high - low) * static_cast<float>(range(0, steps + 1)) / steps;
}

}  // namespace vellorin
