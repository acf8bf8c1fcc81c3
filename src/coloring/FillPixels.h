// The fill's pixel tests and stores: whether a pixel is light (fillable), on
// packed RGBA words without branches or on byte triples, and the store of a
// packed value into an RGBA or RGB row.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "coloring/ColoringFill.h"
#include "platform/Math.h"

namespace Puddlefern::Coloring::FillParts {

inline std::uint32_t Pack(platform::Color32 c) {
    std::uint32_t v;
    std::memcpy(&v, &c, 4);
    return v;
}

// Whether a packed RGBA pixel is fillable, without branches: for a byte b,
// bit 7 of ((b & 0x7F) + 25) | b is set exactly when b > 102, and no byte
// carries into the next. Alpha is masked out.
struct LightTest {
    std::uint32_t rgbHigh = Pack({0x80, 0x80, 0x80, 0});
    static constexpr std::uint32_t kLow7 = 0x7F7F7F7Fu;
    static constexpr std::uint32_t kAdd = 0x19191919u;
    bool operator()(std::uint32_t p) const { return ((((p & kLow7) + kAdd) | p) & rgbHigh) != 0; }
};
static_assert(0x19 == 127 - ColoringFill::kBorderByte);

inline bool LightBytes(const std::uint8_t* p) {
    return p[0] > ColoringFill::kBorderByte || p[1] > ColoringFill::kBorderByte || p[2] > ColoringFill::kBorderByte;
}

template <int Bpp>
inline void Put(std::uint8_t* base, std::size_t index, std::uint32_t value) {
    std::memcpy(base + index * Bpp, &value, Bpp);  // RGB24 keeps the first three bytes: r, g, b
}

}  // namespace Puddlefern::Coloring::FillParts
