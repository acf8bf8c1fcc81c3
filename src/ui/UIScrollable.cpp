/*
 * Turns horizontal drags on its own object into a clamped change of its anchored x. Start binds
 * the three swipe methods to a gesture handler that this component owns. The first Update then
 * finds a root width that differs from the stored 0 and has the limits worked out, and later drags
 * are held within them.
 */
#include "ui/UIScrollable.h"

#include <cmath>

#include "core/MathExtensions.h"
#include "core/RectTransformExtensions.h"
#include "platform/FieldTypes.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/NumberUtil.h"

namespace Quorvin::UI {

PF_FIELDS(UIScrollable)

namespace RTE = Quorvin::RectTransformExtensions;

void UIScrollable::Start() {
    m_rectTransform = transform();
    m_rootTransform = transform()->root();
    m_swipeHandler = std::make_unique<CGestureHandler>(gameObject());
    m_swipeHandler->SetDraggable();
    m_swipeHandler->OnStartSwipeListeners += ::Quorvin::UI::OnStartSwipe::Bind<&UIScrollable::OnStartSwipe>(this);
    m_swipeHandler->OnSwipingListeners += ::Quorvin::UI::OnSwiping::Bind<&UIScrollable::OnSwiping>(this);
    m_swipeHandler->OnEndSwipeListeners += ::Quorvin::UI::OnEndSwipe::Bind<&UIScrollable::OnEndSwipe>(this);
}

void UIScrollable::Update(float) {
    platform::RectTransform* root = m_rootTransform.get();
    if (!root || !m_rectTransform) return;
    const float width = RTE::Width(root);
    if (!platform::Approximately(width, m_rootWidth)) UpdateLimits();
}

void UIScrollable::UpdateLimits() {
    platform::RectTransform* ref = m_reference.get();
    // The width is stored before the reference is checked, so without a reference Update comes
    // back here only when the width changes, not on every frame.
    m_rootWidth = RTE::Width(m_rootTransform.get());
    if (!ref) {
        if (!m_loggedNoReference)
            platform::Log::Error("UIScrollable on " + gameObject()->ToString() + " has no reference: it stays still");
        m_loggedNoReference = true;
        m_left = m_right = 0;
        return;
    }
    // A reference 3000 wide at x 200 under a root 1000 wide gives h 1000, left 800 and right 1200,
    // so x may run from -1200 to 800.
    const float h = std::fabs(RTE::Width(ref) - m_rootWidth) * 0.5f;
    m_left = h - RTE::X(ref);
    m_right = h + RTE::X(ref);
    RTE::SetX(m_rectTransform.get(), m_left);
}

void UIScrollable::OnStartSwipe(SwipeEventData) {}

void UIScrollable::OnSwiping(SwipeEventData ev) {
    platform::RectTransform* rt = m_rectTransform.get();
    if (!rt || !m_reference) return;
    m_delta = RTE::GetScaledPos(rt, ev.Delta);
    RTE::SetX(rt, MathExtensions::Clamp(RTE::X(rt) + m_delta.x, -m_right, m_left));
}

void UIScrollable::OnEndSwipe(SwipeEventData) {}

}  // namespace Quorvin::UI
