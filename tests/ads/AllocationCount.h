// Counts the program's heap allocations (operator new), so that a test can
// show that some work allocates nothing.
#pragma once

#include <atomic>

namespace adstest {

extern std::atomic<long long> g_allocations;

}  // namespace adstest
