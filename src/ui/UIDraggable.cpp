/*
 * Makes a UI object follow the pointer: Awake binds two swipe callbacks, of which the first
 * reorders the object among its siblings and the second moves it by each step's delta.
 */
#include "ui/UIDraggable.h"

#include "core/RectTransformExtensions.h"
#include "platform/GameObject.h"

namespace Quorvin::UI {

namespace RTE = Quorvin::RectTransformExtensions;

void UIDraggable::Awake() {
    m_rectTransform = transform();
    m_gestureHandler = std::make_unique<CGestureHandler>(gameObject());
    m_gestureHandler->SetDraggable();
    m_gestureHandler->OnStartSwipeListeners += ::Quorvin::UI::OnStartSwipe::Bind<&UIDraggable::OnStartDrag>(this);
    m_gestureHandler->OnSwipingListeners += ::Quorvin::UI::OnSwiping::Bind<&UIDraggable::OnDrag>(this);
}

void UIDraggable::OnStartDrag(SwipeEventData) {
    if (platform::RectTransform* rt = m_rectTransform.get()) rt->SetAsLastSibling();
}

void UIDraggable::OnDrag(SwipeEventData swipeEventData) {
    // The delta is in screen pixels, so it is converted to the rectangle's units before being
    // added to the position.
    if (platform::RectTransform* rt = m_rectTransform.get()) RTE::AddPos(rt, RTE::GetScaledPos(rt, swipeEventData.Delta));
}

}  // namespace Quorvin::UI
