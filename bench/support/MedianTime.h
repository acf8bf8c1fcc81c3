// The median wall time of `runs` runs of `work`, in microseconds: the one
// timing rule of the pretend and touch benchmarks.
#pragma once

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <vector>

template <class F>
double MedianUs(int runs, F&& work) {
    std::vector<double> t;
    t.reserve(static_cast<std::size_t>(runs));
    for (int i = 0; i < runs; ++i) {
        auto a = std::chrono::steady_clock::now();
        work();
        t.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - a).count());
    }
    std::sort(t.begin(), t.end());
    return t[t.size() / 2];
}
