// CanvasGroup: a subtree's shared alpha (multiplied into every colour drawn
// below it), whether its buttons are interactable, and whether it takes
// part in hit testing at all.
#pragma once

#include "platform/Component.h"

namespace platform {

class CanvasGroup : public Component {
    PF_COMPONENT(CanvasGroup)
public:
    static constexpr std::uint8_t kRole = 4;
    CanvasGroup() { m_roles |= kRole; }
    template <class V>
    void Fields(V& v) {
        v("alpha", alpha);
        v("interactable", interactable);
        v("blocksRaycasts", blocksRaycasts);
    }
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;

    // Whether every enabled group at or above `obj` lets pointers through / is interactable.
    static bool RaycastsAllowed(const GameObject* obj);
    static bool Interactable(const GameObject* obj);
};

}  // namespace platform
