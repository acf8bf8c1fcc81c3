// Making a picture to colour from a file a grown-up chose: the file's checks
// (its size on disk, then the decoder's limits), the three detail levels as
// line-art textures for the grown-up to choose from, and the files waiting
// to be looked at (named on the command line or dropped on the window).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "lineart/LineArtMaker.h"
#include "platform/Texture2D.h"

namespace Puddlefern::Coloring {

struct ImportPreviews {
    std::string source;                                          // the file's name, for messages
    std::array<std::shared_ptr<platform::Texture2D>, 3> levels;  // fewer, some, more lines
};

namespace PictureImport {

constexpr std::size_t kMaxFileBytes = std::size_t{40} << 20;
constexpr std::uint64_t kMaxPixels = 50'000'000;

// False with a message for the grown-up: a file too big, not a picture,
// damaged, or with nothing in it to colour.
bool FromFile(const std::string& path, ImportPreviews& out, std::string& error);
bool FromBytes(std::span<const std::uint8_t> bytes, ImportPreviews& out, std::string& error);

// Line art as the canvas takes it: the square, opaque, its lines #222222 on white.
platform::Texture2D ToTexture(const lineart::LineArtPicture& art);

// Files waiting for a grown-up, first come first; `gated` when a grown-up
// still has to answer the gate (a file dropped on the window).
void Queue(const std::string& path, bool gated);
bool TakeNext(std::string& path, bool& gated);
bool HasQueued();
void ClearQueue();

}  // namespace PictureImport

}  // namespace Puddlefern::Coloring
