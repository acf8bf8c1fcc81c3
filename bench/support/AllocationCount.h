// Replaces the plain allocation functions of one benchmark program with ones
// that count into g_allocs, so a benchmark can show that some work allocates
// nothing. Include it from exactly one file of the program (each benchmark
// is one file).
#pragma once

#include <atomic>
#include <cstdlib>
#include <new>

#if defined(__GNUC__) && !defined(__clang__)
// malloc and free behind operator new and delete: once inlined, GCC cannot
// see that they pair up.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif

inline std::atomic<long long> g_allocs{0};

void* operator new(std::size_t n) {
    ++g_allocs;
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t n) { return operator new(n); }
void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
    ++g_allocs;
    return std::malloc(n ? n : 1);
}
void* operator new[](std::size_t n, const std::nothrow_t& t) noexcept { return operator new(n, t); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
