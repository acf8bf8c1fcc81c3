// Small numeric helpers with the host engine's exact rules: banker's rounding,
// approximate float equality, and the wall-clock time in whole seconds.
#pragma once

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <limits>

namespace platform {

// The nearest whole number; exact halves go to the even neighbour (2.5 -> 2, 3.5 -> 4).
// Done by hand rather than with nearbyint so the result never depends on the FPU rounding mode.
inline double RoundHalfToEven(double v) {
    if (!std::isfinite(v)) return v;
    double down = std::floor(v);
    double diff = v - down;
    if (diff < 0.5) return down;
    if (diff > 0.5) return down + 1.0;
    return std::fmod(down, 2.0) == 0.0 ? down : down + 1.0;
}

inline float RoundHalfToEven(float v) { return static_cast<float>(RoundHalfToEven(static_cast<double>(v))); }

// True when a and b differ by less than a millionth of the larger magnitude,
// with eight of the smallest denormals as the floor near zero.
inline bool Approximately(float a, float b) {
    const float tolerance =
        std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 8.0f * std::numeric_limits<float>::denorm_min());
    return std::fabs(b - a) < tolerance;
}

// Seconds since 1970-01-01 00:00 UTC.
inline std::int64_t UtcNowSeconds() {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

}  // namespace platform
