// The span walk of a solid fill: runs of fillable pixels found in a bit map
// of the picture and written whole, row after row, reaching exactly the
// pixels the breadth-first walk reaches.
#pragma once

#include <cstddef>

#include "platform/Math.h"
#include "platform/Texture2D.h"

namespace Puddlefern::Coloring::FillParts {

// Fills the region of the fillable seed (x, y) with `color`; returns the
// bytes of scratch memory held at the peak. `portable` as for the other walk;
// `changed` is set when a pixel took a new value.
std::size_t WalkSpans(platform::Texture2D& tex, int x, int y, platform::Color color, bool portable, bool& changed);

}  // namespace Puddlefern::Coloring::FillParts
