// A pretend component that scrolls a strip of pretend objects along one
// axis with the one-axis scroller's follow and glide. It owns a gesture
// handler for its own scene object; unless the children block it, every
// pretend object inside the strip gets a cell whose drags scroll the strip
// as long as the object keeps its parent.
#pragma once

#include <memory>
#include <vector>

#include "platform/Math.h"
#include "pretend/objects/IUpdateableComponent.h"
#include "pretend/objects/PtdComponentBase.h"
#include "pretend/touch/ScrollableCell.h"
#include "ui/CGestureHandler.h"
#include "ui/CScrollable.h"
#include "ui/SwipeAxis.h"

namespace Quorvin::Pretend {

class PtdScrollable : public PtdComponentBase, public IUpdateableComponent {
    PF_COMPONENT(PtdScrollable)
public:
    template <class V>
    void Fields(V& v) {
        PtdComponentBase::Fields(v);
        v("m_axis", m_axis);
        v("m_limit", m_limit);
        v("m_isChildBlock", m_isChildBlock);
    }
    UI::SwipeAxis m_axis = UI::SwipeAxis::Horizontal;
    platform::Vector2 m_limit;    // lowest and highest anchored position on the axis
    bool m_isChildBlock = false;  // the objects inside do not scroll the strip

    PtdScrollable();
    ~PtdScrollable() override;

    void InitComponent(Core::ISceneStarter& sceneStarter, IGameController& gameController) override;
    void UpdateComponent(float dt) override;

    // The three scroll callbacks, as the strip and its cells register them.
    void OnBeginScroll(UI::SwipeEventData ev);
    void OnScroll(UI::SwipeEventData ev);
    void OnEndScroll(UI::SwipeEventData ev);
    UI::OnStartSwipe BeginScrollCallback() { return UI::OnStartSwipe::Bind<&PtdScrollable::OnBeginScroll>(this); }
    UI::OnSwiping ScrollCallback() { return UI::OnSwiping::Bind<&PtdScrollable::OnScroll>(this); }
    UI::OnEndSwipe EndScrollCallback() { return UI::OnEndSwipe::Bind<&PtdScrollable::OnEndScroll>(this); }

    const std::vector<std::unique_ptr<ScrollableCell>>& Cells() const { return m_cells; }
    UI::CScrollable* Scroller() const { return m_scrollable.get(); }

private:
    std::vector<std::unique_ptr<ScrollableCell>> m_cells;
    std::unique_ptr<UI::CGestureHandler> m_gestureHandler;
    std::unique_ptr<UI::CScrollable> m_scrollable;
};

}  // namespace Quorvin::Pretend
