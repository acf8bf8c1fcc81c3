// A scrolling strip of the grouped level select: its own rectangle is the
// visible window and drag area, and it scrolls another rectangle (the
// strip) along one axis within limits worked out from the two sizes.
// Drags that start on the strip's items are handed to it by the items.
#pragma once

#include <memory>

#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/RectTransform.h"
#include "ui/CGestureHandler.h"
#include "ui/CScrollable.h"
#include "ui/SwipeAxis.h"
#include "ui/SwipeEventData.h"

namespace Puddlefern::Coloring {

class ScrollController : public platform::Component {
    PF_COMPONENT(ScrollController)
public:
    template <class V>
    void Fields(V& v) {
        v("m_axis", m_axis);
    }

    Quorvin::UI::SwipeAxis m_axis = Quorvin::UI::SwipeAxis::Vertical;

    void InitScroll(platform::RectTransform* objectScrollArea, float offsetMin, float offsetMax);
    // Works the limits out again from the current sizes and replaces the scroller.
    void RefreshScrollBorder();
    void UpdateScroll(float dt);

    void OnBeginScroll(Quorvin::UI::SwipeEventData ev);
    void OnScroll(Quorvin::UI::SwipeEventData ev);
    void OnEndScroll(Quorvin::UI::SwipeEventData ev);

    float GetMinScrollPos() const { return m_min; }
    float GetMaxScrollPos() const { return m_max; }
    bool IsScrolling() const { return m_scrollable && m_scrollable->m_scrolling; }

private:
    platform::Ref<platform::RectTransform> m_objectScrollArea;
    platform::Ref<platform::RectTransform> m_gestureArea;
    std::unique_ptr<Quorvin::UI::CScrollable> m_scrollable;
    std::unique_ptr<Quorvin::UI::CGestureHandler> m_gestureHandler;
    float m_min = 0;
    float m_max = 0;
    float m_offsetMin = 0;
    float m_offsetMax = 0;
    bool m_initDone = false;
};

}  // namespace Puddlefern::Coloring
