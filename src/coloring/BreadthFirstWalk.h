// The breadth-first walk of a fill: pixels are reached from the seed in
// breadth-first order over right, left, up and down neighbours, and each is
// written in that order with the look's next value. Serves every look.
#pragma once

#include <cstddef>

#include "coloring/ColoringFill.h"
#include "platform/Texture2D.h"

namespace Puddlefern::Coloring::FillParts {

// Fills the region of the fillable seed (x, y); returns the bytes of scratch
// memory held at the peak. `portable`: plain C++ only, as on targets without
// SSE2; the pixels written are the same. `changed` is set when a pixel took a
// new value.
std::size_t WalkBreadthFirst(platform::Texture2D& tex, int x, int y, platform::Color color, TextureType look, bool portable,
                             bool& changed);

}  // namespace Puddlefern::Coloring::FillParts
