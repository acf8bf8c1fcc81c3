/*
 * Compares text byte by byte without using the locale, folding case only for the equality rules.
 */
#include "core/StringExt.h"

namespace Quorvin::StringExt {

namespace {
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
}  // namespace

bool IsEqual(std::string_view lhs, std::string_view rhs) {
    if (lhs.size() != rhs.size()) return false;
    for (std::size_t i = 0; i < lhs.size(); ++i)
        if (Lower(lhs[i]) != Lower(rhs[i])) return false;
    return true;
}

bool Matches(std::string_view lhs, std::string_view rhs, ComparisonType type) {
    switch (type) {
        case ComparisonType::Match: return IsEqual(lhs, rhs);
        // An empty rhs satisfies this rule and both affix rules below, whatever lhs holds.
        case ComparisonType::Contain: return lhs.find(rhs) != std::string_view::npos;
        case ComparisonType::StartsWith: return lhs.starts_with(rhs);
        case ComparisonType::EndsWith: return lhs.ends_with(rhs);
        case ComparisonType::NotEqual: return !IsEqual(lhs, rhs);
    }
    // Reached when type holds a number outside the enumerators, for instance one cast from stored
    // data.
    return false;
}

}  // namespace Quorvin::StringExt
