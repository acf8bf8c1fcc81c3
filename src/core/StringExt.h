// Text comparison rules shared by the framework: equality ignores letter
// case; the other rules are ordinal and case-sensitive.
#pragma once

#include <string_view>

namespace Quorvin {

enum class ComparisonType {
    Match = 0,
    Contain = 1,
    StartsWith = 2,
    EndsWith = 3,
    NotEqual = 4,
};

namespace StringExt {

// Same length and equal ignoring letter case (letters outside ASCII must
// match exactly).
bool IsEqual(std::string_view lhs, std::string_view rhs);
// Match: IsEqual; Contain: lhs contains rhs; StartsWith, EndsWith: ordinal;
// NotEqual: not IsEqual; any other value: false.
bool Matches(std::string_view lhs, std::string_view rhs, ComparisonType type);

}  // namespace StringExt

}  // namespace Quorvin
