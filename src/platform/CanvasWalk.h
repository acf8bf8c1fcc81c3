// The drawing order of the UI, shared by the renderer and the hit test: root
// canvases of the active scene and then of the persistent one, stably sorted
// by sort order; within a canvas, objects in hierarchy order. Along the way
// it carries the canvas groups' alpha and the masks' clip rectangle.
#pragma once

#include <functional>

#include "platform/Math.h"

namespace platform {

class Graphic;
class Runtime;

struct GraphicVisit {
    Graphic* graphic = nullptr;
    float alpha = 1.0f;  // product of the enabled canvas groups above
    bool clipped = false;
    Rect clip;  // screen rectangle of the enabled masks above
    int sortingOrder = 0;
    bool drawn = true;  // false for a mask's hidden graphic, which still catches pointers
};

// Calls `fn` for each active, enabled graphic in drawing order.
void ForEachGraphicInDrawOrder(Runtime& runtime, const std::function<void(const GraphicVisit&)>& fn);

}  // namespace platform
