// Button: calls its on-click list (bound in scene data or added by code)
// when clicked, as long as it and every canvas group above it are interactable.
#pragma once

#include "platform/Component.h"
#include "platform/EventHandlers.h"
#include "platform/Events.h"

namespace platform {

class Button : public Component, public IPointerClickHandler {
    PF_COMPONENT(Button)
public:
    template <class V>
    void Fields(V& v) {
        v("interactable", interactable);
        v("onClick", onClick);
    }
    bool interactable = true;
    Event<> onClick;

    bool IsInteractable() const;
    void OnPointerClick(PointerEventData& e) override;
};

}  // namespace platform
