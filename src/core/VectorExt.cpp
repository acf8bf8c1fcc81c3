/*
 * Works per component on vectors and turns float lists of any length into vectors or colours,
 * where a short list is reported but still gives a usable value.
 */
#include "core/VectorExt.h"

#include <string>

#include "core/MathExtensions.h"
#include "platform/Log.h"
#include "platform/NumberUtil.h"

namespace Quorvin {

platform::Vector2 Vector2Ext::ClampVec2(platform::Vector2 v, platform::Vector2 min, platform::Vector2 max) {
    return {MathExtensions::Clamp(v.x, min.x, max.x), MathExtensions::Clamp(v.y, min.y, max.y)};
}

bool Vector2Ext::IsEqual(platform::Vector2 lhs, platform::Vector2 rhs) {
    return platform::Approximately(lhs.x, rhs.x) && platform::Approximately(lhs.y, rhs.y);
}

namespace {
float At(std::span<const float> f, std::size_t i, float missing) { return i < f.size() ? f[i] : missing; }
// Only logs; the conversion goes on, and At supplies the defaults. Extra values are ignored
// without a message.
void CheckCount(std::span<const float> f, std::size_t want, const char* what) {
    if (f.size() < want)
        platform::Log::Error(std::string(what) + " from " + std::to_string(f.size()) + " values, " + std::to_string(want) +
                             " needed: the missing ones are defaults");
}
}  // namespace

platform::Vector2 FloatExt::ToVector2(std::span<const float> self) {
    CheckCount(self, 2, "vector");
    return {At(self, 0, 0), At(self, 1, 0)};
}

platform::Color FloatExt::ToColor(std::span<const float> f) {
    CheckCount(f, 4, "colour");
    // Alpha defaults to 1 so that a three-value colour is opaque: {1, 0.5, 0} gives (1, 0.5, 0,
    // 1).
    return {At(f, 0, 0), At(f, 1, 0), At(f, 2, 0), At(f, 3, 1)};
}

}  // namespace Quorvin
