/*
 * Stateless geometry for a drop: Decide picks the outcome from rectangles in one shared space,
 * while ClampInto and Bounds work on bare points and leave any conversion between spaces to the
 * caller.
 */
#include "coloring/StickerDrop.h"

#include <algorithm>

namespace Puddlefern::Coloring {

namespace {
// Edges that merely touch do not count: spans 0 to 10 and 10 to 20 fail on 10 < 10.
bool Overlap(const platform::Rect& a, const platform::Rect& b) {
    return a.width > 0 && a.height > 0 && b.width > 0 && b.height > 0 && a.xMin() < b.xMax() && b.xMin() < a.xMax() &&
           a.yMin() < b.yMax() && b.yMin() < a.yMax();
}
}  // namespace

StickerDropResult StickerDrop::Decide(platform::Vector2 finger, const platform::Rect& sticker, const platform::Rect& picture,
                                      const platform::Rect& tray) {
    if (tray.Contains(finger)) return StickerDropResult::BackToTray;
    return Overlap(sticker, picture) ? StickerDropResult::Stick : StickerDropResult::BackToTray;
}

platform::Vector2 StickerDrop::ClampInto(platform::Vector2 pos, platform::Vector2 half) {
    // A negative half-size becomes 0, because std::clamp needs its low bound no higher than its
    // high one; that axis then lands on the centre.
    const float hx = std::max(0.0f, half.x), hy = std::max(0.0f, half.y);
    return {std::clamp(pos.x, -hx, hx), std::clamp(pos.y, -hy, hy)};
}

platform::Rect StickerDrop::Bounds(const platform::Vector2 corners[4]) {
    float x0 = corners[0].x, x1 = corners[0].x, y0 = corners[0].y, y1 = corners[0].y;
    for (int i = 1; i < 4; ++i) {
        x0 = std::min(x0, corners[i].x);
        x1 = std::max(x1, corners[i].x);
        y0 = std::min(y0, corners[i].y);
        y1 = std::max(y1, corners[i].y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace Puddlefern::Coloring
