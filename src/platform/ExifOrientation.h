// The orientation tag of a JPEG's EXIF block (phones store photos turned and
// say so there): found by walking the file's marker segments up to the
// picture data, every offset checked against the bytes at hand.
#pragma once

#include <cstdint>
#include <span>

namespace platform::ExifOrientation {

// 1 (upright) to 8 as the tag defines them; 1 when there is no tag or the
// block is damaged.
int Read(std::span<const std::uint8_t> jpeg);

}  // namespace platform::ExifOrientation
