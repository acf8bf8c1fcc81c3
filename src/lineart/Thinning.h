// Thinning a mask to its centre lines one pixel wide (the two-pass
// Zhang-Suen scheme): strokes of any width become 8-connected curves that
// keep their ends and their joins.
#pragma once

#include "lineart/Plane.h"

namespace lineart {

void Thin(Mask& mask);

}  // namespace lineart
