// The drawing order of the UI, shared by the renderer and the hit test: root
// canvases of the active scene and then of the persistent one, stably sorted
// by sort order; within a canvas, objects in hierarchy order. Along the way
// it carries the canvas groups' alpha and the masks' clip rectangle.
#pragma once

#include <type_traits>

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

// Calls `fn(context, visit)` for each active, enabled graphic in drawing order.
// Finds the graphics, groups and masks by their role bits; allocates nothing.
using GraphicVisitor = void (*)(void* context, const GraphicVisit& visit);
void ForEachGraphicInDrawOrder(Runtime& runtime, GraphicVisitor fn, void* context);

// The same with any callable taking a `const GraphicVisit&`.
template <class F>
void ForEachGraphicInDrawOrder(Runtime& runtime, F&& fn) {
    ForEachGraphicInDrawOrder(
        runtime, [](void* context, const GraphicVisit& v) { (*static_cast<std::remove_reference_t<F>*>(context))(v); },
        const_cast<void*>(static_cast<const void*>(&fn)));
}

}  // namespace platform
