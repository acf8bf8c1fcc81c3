/*
 * Turns drags on a strip, and on the pretend objects inside it, into movement of one scroller.
 * InitComponent hooks the same three callbacks to the strip's own gesture handler and, through a
 * cell for each object, to theirs. UpdateComponent first lets the cells follow changes of parent,
 * then advances the scroller by the frame time.
 */
#include "pretend/touch/PtdScrollable.h"

#include "platform/FieldTypes.h"
#include "platform/GameObject.h"
#include "pretend/objects/PtdObject.h"

namespace Quorvin::Pretend {

PF_FIELDS(PtdScrollable)

PtdScrollable::PtdScrollable() = default;
PtdScrollable::~PtdScrollable() = default;

void PtdScrollable::InitComponent(Core::ISceneStarter& sceneStarter, IGameController& gameController) {
    PtdComponentBase::InitComponent(sceneStarter, gameController);
    platform::GameObject* self = gameObject();
    m_gestureHandler = std::make_unique<UI::CGestureHandler>(self);
    m_gestureHandler->SetDraggable();
    m_gestureHandler->OnStartSwipeListeners += BeginScrollCallback();
    m_gestureHandler->OnSwipingListeners += ScrollCallback();
    m_gestureHandler->OnEndSwipeListeners += EndScrollCallback();
    if (!m_isChildBlock) {
        for (PtdObject* obj : self->GetComponentsInChildren<PtdObject>(true)) {
            // The strip's own object already reaches the strip through the
            // strip's handler; a cell would scroll it twice per movement.
            if (obj->gameObject() == self) continue;
            m_cells.push_back(std::make_unique<ScrollableCell>(this, obj));
        }
    }
    // The scroller is made last, after the callbacks are hooked up; the callbacks test it before
    // use, so a swipe that arrives earlier is ignored.
    m_scrollable = std::make_unique<UI::CScrollable>(transform(), m_axis, m_limit);
}

void PtdScrollable::UpdateComponent(float dt) {
    if (!m_isChildBlock)
        for (auto& cell : m_cells) cell->UpdateCell();
    if (m_scrollable) m_scrollable->UpdateScroll(dt);
}

void PtdScrollable::OnBeginScroll(UI::SwipeEventData) {
    if (m_scrollable) m_scrollable->OnBeginScroll();
}

void PtdScrollable::OnScroll(UI::SwipeEventData ev) {
    if (m_scrollable) m_scrollable->OnScroll(ev.Delta);
}

void PtdScrollable::OnEndScroll(UI::SwipeEventData) {
    if (m_scrollable) m_scrollable->OnEndScroll();
}

}  // namespace Quorvin::Pretend
