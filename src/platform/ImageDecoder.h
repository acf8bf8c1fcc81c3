// Decoding pictures that come from outside the app (downloaded icons): PNG or
// JPEG, told apart by their first bytes, with a cap on the picture's sides
// checked before any pixel memory is taken.
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace platform {

class Texture2D;

namespace ImageDecoder {

constexpr int kDefaultMaxSide = 1024;

// Fills `out` (RGBA32, the picture's size) and returns true; otherwise false
// with a one-line reason in `error` and `out` unchanged. Anything that is not
// a whole PNG or JPEG of at most maxSide x maxSide pixels is refused.
bool Decode(std::span<const std::uint8_t> bytes, Texture2D& out, std::string& error, int maxSide = kDefaultMaxSide);

}  // namespace ImageDecoder

}  // namespace platform
