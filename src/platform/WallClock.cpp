/*
 * Gives the time in whole seconds since the Unix epoch, or the value set through SetTestNow;
 * ProcessScope::Require runs first in both cases.
 */
#include "platform/WallClock.h"

#include "platform/ProcessScope.h"

#include <chrono>

namespace platform {

namespace {
std::optional<std::int64_t> g_testNow;
}

std::int64_t WallClock::NowUtcSeconds() {
    ProcessScope::Require("WallClock::NowUtcSeconds");
    if (g_testNow) return *g_testNow;
    auto since = std::chrono::system_clock::now().time_since_epoch();
    return static_cast<std::int64_t>(std::chrono::duration_cast<std::chrono::seconds>(since).count());
}

// An empty optional brings back the system clock.
void WallClock::SetTestNow(std::optional<std::int64_t> seconds) { g_testNow = seconds; }

}  // namespace platform
