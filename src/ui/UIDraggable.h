// UIDraggable: the child drags this rectangle freely; it comes to the front
// of its siblings when the drag starts.
#pragma once

#include <memory>

#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/RectTransform.h"
#include "ui/CGestureHandler.h"
#include "ui/SwipeEventData.h"

namespace Quorvin::UI {

class UIDraggable : public platform::Component {
    PF_COMPONENT_NOFIELDS(UIDraggable)
public:
    void Awake() override;

    // Moves the object to the last place among its siblings (drawn on top).
    void OnStartDrag(SwipeEventData swipeEventData);
    // Adds the step, in the rectangle's units, to the anchored position.
    void OnDrag(SwipeEventData swipeEventData);

    std::unique_ptr<CGestureHandler> m_gestureHandler;
    platform::Ref<platform::RectTransform> m_rectTransform;
};

}  // namespace Quorvin::UI
