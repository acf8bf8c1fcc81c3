/*
 * Turns drags on its own rectangle into movement of another one, kept between two limits.
 * InitScroll must come first: it stores the strip and the window, has RefreshScrollBorder build
 * the scroller, and binds the gesture listeners that pass drags on to it. UpdateScroll must then
 * be called to advance the scroller.
 */
#include "coloring/ScrollController.h"

#include <algorithm>

#include "core/RectTransformExtensions.h"
#include "platform/FieldTypes.h"

namespace Puddlefern::Coloring {

PF_FIELDS(ScrollController)

namespace RTE = Quorvin::RectTransformExtensions;
using Quorvin::UI::SwipeEventData;

void ScrollController::InitScroll(platform::RectTransform* objectScrollArea, float offsetMin, float offsetMax) {
    m_objectScrollArea = objectScrollArea;
    m_offsetMin = offsetMin;
    m_offsetMax = offsetMax;
    m_gestureArea = transform();
    RefreshScrollBorder();
    // Made once only: a second InitScroll for a new strip must not bind the listeners twice.
    if (!m_gestureHandler) {
        m_gestureHandler = std::make_unique<Quorvin::UI::CGestureHandler>(gameObject());
        m_gestureHandler->SetDraggable();
        m_gestureHandler->OnStartSwipeListeners += Quorvin::UI::OnStartSwipe::Bind<&ScrollController::OnBeginScroll>(this);
        m_gestureHandler->OnSwipingListeners += Quorvin::UI::OnSwiping::Bind<&ScrollController::OnScroll>(this);
        m_gestureHandler->OnEndSwipeListeners += Quorvin::UI::OnEndSwipe::Bind<&ScrollController::OnEndScroll>(this);
    }
    m_initDone = true;
}

void ScrollController::RefreshScrollBorder() {
    platform::RectTransform* area = m_objectScrollArea.get();
    platform::RectTransform* window = m_gestureArea.get();
    if (!area || !window) return;
    float a, b;
    if (m_axis == Quorvin::UI::SwipeAxis::Vertical) {
        a = RTE::Y(area) + m_offsetMin;
        b = RTE::Height(area) - RTE::Height(window) + m_offsetMax;
    } else {
        // With a strip 1200 wide at x 0, a window of 800 and offsets -100 and 0, x may run from
        // -500 to 0.
        a = m_offsetMin - (RTE::Width(area) - RTE::Width(window));
        b = RTE::X(area) + m_offsetMax;
    }
    // A strip narrower than its window can swap the two: 500 wide in 800 with the same offsets
    // gives a = 200 and b = 0, and callers that clamp need min <= max.
    m_min = std::min(a, b);
    m_max = std::max(a, b);
    m_scrollable = std::make_unique<Quorvin::UI::CScrollable>(area, m_axis, platform::Vector2{m_min, m_max});
}

void ScrollController::UpdateScroll(float dt) {
    if (m_initDone && m_scrollable) m_scrollable->UpdateScroll(dt);
}

void ScrollController::OnBeginScroll(SwipeEventData) {
    if (m_scrollable) m_scrollable->OnBeginScroll();
}

void ScrollController::OnScroll(SwipeEventData ev) {
    if (m_scrollable) m_scrollable->OnScroll(ev.Delta);
}

void ScrollController::OnEndScroll(SwipeEventData) {
    if (m_scrollable) m_scrollable->OnEndScroll();
}

}  // namespace Puddlefern::Coloring
