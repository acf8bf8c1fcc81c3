// Overlap of centre-based rectangles: (x, y) is the centre (the anchored
// position of a centred pivot), width and height the size. Touching edges overlap.
#pragma once

#include "platform/Math.h"

namespace Quorvin::RectExt {

inline bool Intersects(const platform::Rect& r1, const platform::Rect& r2) {
    return r1.x - r1.width / 2 <= r2.x + r2.width / 2 && r1.x + r1.width / 2 >= r2.x - r2.width / 2 &&
           r1.y + r1.height / 2 >= r2.y - r2.height / 2 && r1.y - r1.height / 2 <= r2.y + r2.height / 2;
}

}  // namespace Quorvin::RectExt
