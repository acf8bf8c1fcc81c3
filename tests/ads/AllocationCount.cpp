// Replaces the plain allocation functions for this test program with ones
// that count; memory still comes from malloc, so the sanitizers keep watching.
#include "AllocationCount.h"

#include <cstdlib>
#include <new>

namespace adstest {
std::atomic<long long> g_allocations{0};
}

namespace {
void* Allocate(std::size_t n) {
    adstest::g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
}  // namespace

void* operator new(std::size_t n) { return Allocate(n); }
void* operator new[](std::size_t n) { return Allocate(n); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
