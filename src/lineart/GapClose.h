// Closing the gaps a pen leaves: each loose end of a one-pixel line is joined
// by a straight stroke to the nearest other line, or its own line farther
// along, within `reach` in any direction or twice that straight ahead of it,
// so a shape drawn with a lifted pen still closes.
#pragma once

#include "lineart/Plane.h"

namespace lineart {

// `lines`: one-pixel, 8-connected lines. Joins are 8-connected too.
void CloseGaps(Mask& lines, int reach);

}  // namespace lineart
