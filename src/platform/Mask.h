// Mask: clips the drawing and the hit testing of everything below it to its
// own rectangle while enabled. Its own graphic is drawn only when
// showMaskGraphic is set, but it catches pointers either way.
#pragma once

#include "platform/Component.h"
#include "platform/Math.h"

namespace platform {

class Mask : public Component {
    PF_COMPONENT(Mask)
public:
    static constexpr std::uint8_t kRole = 2;
    Mask() { m_roles |= kRole; }
    template <class V>
    void Fields(V& v) {
        v("showMaskGraphic", showMaskGraphic);
    }
    bool showMaskGraphic = true;

    // Whether `screen` lies inside every enabled mask above `obj` (not `obj`'s own).
    static bool PassesAncestorMasks(const GameObject* obj, Vector2 screen);
};

}  // namespace platform
