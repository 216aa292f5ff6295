/*
 * Turns raw 64-bit generator output into bounded ints and floats; each draw advances the same
 * generator, so a replay needs the same order of calls.
 */
#include "Random.h"

namespace eng {

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // Widened first, because the full int range would overflow an int subtraction.
    uint64_t span = uint64_t(int64_t(maxExclusive) - int64_t(minInclusive));
    // Rejection sampling keeps every value equally likely.
    uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    uint64_t r;
    do { r = gen_(); } while (r >= limit);
    return int(int64_t(minInclusive) + int64_t(r % span));
}

float Random::value() {
    // 24 bits fit a float exactly, so both 0 and 1 can occur.
    constexpr uint64_t kMax = (uint64_t(1) << 24) - 1;
    return float(gen_() >> 40 & kMax) / float(kMax);
}

float Random::Range(float minInclusive, float maxInclusive) {
    return minInclusive + (maxInclusive - minInclusive) * value();
}

}  // namespace eng
