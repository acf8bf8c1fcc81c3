// Base of the widgets that draw (Image, Text): a tint colour and whether the
// widget catches pointers. A graphic catches pointers whatever its colour's
// alpha, as long as it is a raycast target.
#pragma once

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/RenderDevice.h"

namespace platform {

class Canvas;

class Graphic : public Component {
public:
    static constexpr std::uint8_t kRole = 1;
    Graphic() { m_roles |= kRole; }
    template <class V>
    void Fields(V& v) {
        v("color", color);
        v("raycastTarget", raycastTarget);
    }
    Color color{1, 1, 1, 1};
    bool raycastTarget = true;

    // Adds this graphic's quads; `alpha` is the canvas groups' product, `clip`
    // the masks' screen rectangle (when `clipped`).
    virtual void Populate(DrawList& list, float alpha, bool clipped, Rect clip) = 0;

    // The nearest canvas at or above this object.
    Canvas* canvas() const;
};

}  // namespace platform
