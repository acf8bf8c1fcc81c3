// Exact Euclidean distances to a set of pixels, in linear time (the lower
// envelope of parabolas, one pass over the columns and one over the rows), and
// the round-nibbed thickening built on it.
#pragma once

#include "lineart/Plane.h"

namespace lineart {

// Per pixel, the squared distance to the nearest set pixel of `mask`; a huge
// value (well above any picture's) when the mask is empty.
Plane<float> SquaredDistanceTo(const Mask& mask);

// Every pixel within `radius` of a set pixel (a disc stamped on each).
Mask Dilate(const Mask& mask, float radius);

}  // namespace lineart
