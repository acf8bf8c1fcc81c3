// The wall clock: whole seconds since 1970-01-01 00:00 UTC, in 64 bits so it
// runs past 2038. Tests pin it to a chosen second and move it by hand.
#pragma once

#include <cstdint>
#include <optional>

namespace platform {

class WallClock {
public:
    // Seconds since the epoch, UTC; the pinned second while one is set.
    static std::int64_t NowUtcSeconds();
    // Pins the clock (tests); nullopt returns to the system clock.
    static void SetTestNow(std::optional<std::int64_t> seconds);
};

}  // namespace platform
