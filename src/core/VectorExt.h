// Conversions between vectors, colours and float arrays (the form in which
// layouts and colours are stored in records), and approximate vector equality.
#pragma once

#include <array>
#include <span>

#include "platform/Math.h"

namespace Quorvin {

namespace Vector2Ext {

inline std::array<float, 2> ToFloats(platform::Vector2 v) { return {v.x, v.y}; }
platform::Vector2 ClampVec2(platform::Vector2 v, platform::Vector2 min, platform::Vector2 max);
// Both axes approximately equal (the host engine's float tolerance).
bool IsEqual(platform::Vector2 lhs, platform::Vector2 rhs);

}  // namespace Vector2Ext

namespace FloatExt {

// (self[0], self[1]); missing entries are logged and read as 0.
platform::Vector2 ToVector2(std::span<const float> self);
// (f[0], f[1], f[2], f[3]); missing entries are logged and read as 0 (alpha as 1).
platform::Color ToColor(std::span<const float> f);

}  // namespace FloatExt

}  // namespace Quorvin
