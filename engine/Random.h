#pragma once
#include <cstdint>
#include <random>

namespace eng {

// The game's one random source. Seedable, so a session can be replayed exactly.
class Random {
public:
    explicit Random(uint64_t seed = 0x5eed) { Seed(seed); }
    void Seed(uint64_t seed) { gen_.seed(seed); }
    // Uniform in [minInclusive, maxExclusive); returns minInclusive when the range is empty.
    int Range(int minInclusive, int maxExclusive);
    // Uniform in [minInclusive, maxInclusive].
    float Range(float minInclusive, float maxInclusive);
    // Uniform in [0, 1].
    float value();

private:
    std::mt19937_64 gen_;
};

}  // namespace eng
