// A small seeded pseudo-random generator (xoshiro256**), the one used for
// gameplay randomness. Same seed, same sequence, on every platform.
#pragma once

#include <cstdint>

namespace platform {

class Random {
public:
    explicit Random(int seed);

    // Seeded from a new GUID's hash: a fresh, unpredictable generator per call,
    // reproducible while the GUID test seed is set.
    static Random NewSeededFromGuid();

    // Uniform in [minInclusive, maxExclusive); minInclusive when the range is empty.
    int Next(int minInclusive, int maxExclusive);
    // Uniform in [0, maxExclusive); 0 when maxExclusive <= 0.
    int Next(int maxExclusive) { return Next(0, maxExclusive); }
    // Uniform in [0, 1).
    double NextDouble();
    // Uniform between min and max, both ends included.
    float Range(float min, float max);

private:
    std::uint64_t NextU64();

    std::uint64_t m_state[4];
};

}  // namespace platform
