#include "platform/Random.h"

#include "platform/Guid.h"

namespace platform {

namespace {
std::uint64_t SplitMix64(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

constexpr std::uint64_t Rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
}  // namespace

Random::Random(int seed) {
    // SplitMix64 spreads a small seed over the whole state and never yields all zeros.
    std::uint64_t x = static_cast<std::uint64_t>(static_cast<std::int64_t>(seed));
    for (auto& s : m_state) s = SplitMix64(x);
}

Random Random::NewSeededFromGuid() { return Random(Guid::NewGuid().GetHashCode()); }

std::uint64_t Random::NextU64() {
    const std::uint64_t result = Rotl(m_state[1] * 5, 7) * 9;
    const std::uint64_t t = m_state[1] << 17;
    m_state[2] ^= m_state[0];
    m_state[3] ^= m_state[1];
    m_state[1] ^= m_state[2];
    m_state[0] ^= m_state[3];
    m_state[2] ^= t;
    m_state[3] = Rotl(m_state[3], 45);
    return result;
}

int Random::Next(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    const std::uint64_t range =
        static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - static_cast<std::int64_t>(minInclusive));
    // Reject the top sliver of 2^64 that would favour low values.
    const std::uint64_t limit = (0 - range) % range;  // 2^64 mod range
    std::uint64_t x;
    do {
        x = NextU64();
    } while (x < limit);
    return static_cast<int>(static_cast<std::int64_t>(minInclusive) + static_cast<std::int64_t>(x % range));
}

double Random::NextDouble() { return static_cast<double>(NextU64() >> 11) * 0x1.0p-53; }

float Random::Range(float min, float max) {
    // 24 bits, the float mantissa, divided by 2^24 - 1 so that 1 is reachable.
    const float t = static_cast<float>(NextU64() >> 40) / 16777215.0f;
    return min + (max - min) * t;
}

}  // namespace platform
