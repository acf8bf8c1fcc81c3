// Colours as hex text and float arrays: "RRGGBBAA" out, "#RRGGBB[AA]" or
// "0xRRGGBB[AA]" in.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "platform/Math.h"

namespace Quorvin::ColorExt {

// Eight upper-case hex digits: red, green, blue, alpha.
std::string ColorToHex(platform::Color32 color);
// Drops every "0x" and "#", reads red, green and blue from the first six
// digits and alpha from digits 7-8 when exactly eight remain (else 255).
// Text that does not hold six hex digits is logged and gives opaque white.
platform::Color HexToColor(std::string_view hex);
// HexToColor with the alpha replaced, back to hex.
std::string ColorWithNewAlpha(std::string_view hex, float alpha);
std::array<float, 4> ToFloats(const platform::Color& col);

}  // namespace Quorvin::ColorExt
