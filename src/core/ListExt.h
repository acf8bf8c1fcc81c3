// Generic list helpers: swap, shuffle (Fisher-Yates from the end with a fresh
// generator), element-wise equality, containment and the first non-empty entry.
#pragma once

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "core/MathExtensions.h"
#include "platform/Log.h"

namespace Quorvin::ListExt {

// Exchanges two elements; an index outside the list is logged and ignored.
template <class T>
void Swap(std::vector<T>& list, int indexA, int indexB) {
    const int n = static_cast<int>(list.size());
    if (indexA < 0 || indexA >= n || indexB < 0 || indexB >= n) {
        platform::Log::Error("list swap of " + std::to_string(indexA) + " and " + std::to_string(indexB) +
                             " outside a list of " + std::to_string(n));
        return;
    }
    std::swap(list[static_cast<std::size_t>(indexA)], list[static_cast<std::size_t>(indexB)]);
}

// For n from the count down to 2: k uniform in [0, n - 1], swap k and n - 1.
template <class T>
void Shuffle(std::vector<T>& list) {
    platform::Random rnd = MathExtensions::GetRandom();
    for (int n = static_cast<int>(list.size()); n > 1; --n) {
        int k = rnd.Next(n);
        std::swap(list[static_cast<std::size_t>(k)], list[static_cast<std::size_t>(n - 1)]);
    }
}

template <class T>
bool IsEqual(const std::vector<T>& list1, const std::vector<T>& list2) {
    return list1 == list2;
}

// Every element of list2 is in list1 (and, when asked, both have one count).
template <class T>
bool IsContain(const std::vector<T>& list1, const std::vector<T>& list2, bool shouldSameSize) {
    if (shouldSameSize && list1.size() != list2.size()) return false;
    return std::all_of(list2.begin(), list2.end(),
                       [&](const T& e) { return std::find(list1.begin(), list1.end(), e) != list1.end(); });
}

// The first element that is not empty, else an empty one.
template <class T>
T GetNullable(const std::vector<T>& list) {
    for (const T& e : list)
        if (e) return e;
    return T{};
}

}  // namespace Quorvin::ListExt
