/*
 * Adds a verdict to the end of a drag. InitComponent remembers the starting place; OnEndSwipe lets
 * the base class finish and then calls CheckDrop, which accepts the drop or calls SnapBack. The
 * tween started there is advanced by UpdateComponent, and until it ends the in-action flag makes
 * CanStartDrag refuse a new drag.
 */
#include "pretend/touch/PtdDragDrop.h"

#include "platform/FieldTypes.h"
#include "platform/GameObject.h"
#include "pretend/objects/PtdObject.h"
#include "tween/Easing.h"

namespace Quorvin::Pretend {

PF_FIELDS(PtdDragDrop)

void PtdDragDrop::InitComponent(Core::ISceneStarter& sceneStarter, IGameController& gameController) {
    PtdDraggable::InitComponent(sceneStarter, gameController);
    PtdObject* owner = Owner();
    if (!owner) return;
    m_originParent = owner->Parent();
    if (platform::RectTransform* rt = owner->RootTransform()) {
        m_originPos = rt->anchoredPosition();
        m_originSceneParent = rt->parent();
    }
}

void PtdDragDrop::OnEndSwipe(UI::SwipeEventData ev) {
    // Read before the base call, which clears the flag; afterwards a finished drag would look like
    // a swipe that never started one.
    const bool dragged = m_hasDragged;
    PtdDraggable::OnEndSwipe(ev);
    if (dragged) CheckDrop();
}

void PtdDragDrop::CheckDrop() {
    PtdObject* owner = Owner();
    if (!owner) return;
    platform::RectTransform* rt = owner->RootTransform();
    if (OverlapsOnRoot(rt, m_dropTarget.get())) {
        if (m_hasSuccessDropEv) BroadcastEvent(m_successDropEv);
        if (!m_snapBackOnSuccess) return;
        SnapBack();  // the logical parent stays as it is
        return;
    }
    // If there was no first parent, or it is gone, the logical parent stays as the drag left it.
    if (PtdObject* parent = m_originParent.get()) owner->SetParent(parent);
    SnapBack();
}

void PtdDragDrop::SnapBack() {
    PtdObject* owner = Owner();
    platform::RectTransform* rt = owner ? owner->RootTransform() : nullptr;
    if (!rt) return;
    // Back under the scene parent it had at the start, whatever the logical
    // parent's own object is: the origin position is in that parent's units.
    if (platform::RectTransform* sceneParent = m_originSceneParent.get())
        rt->gameObject()->SetParent(sceneParent->gameObject(), true);
    m_snapBackTween = std::make_shared<Tween::CTweenMove>("tw_snapback", rt->gameObject(), m_originPos, m_snapBackDuration,
                                                          Tween::Easing::Linear, Tween::TargetType::RectTransform);
    m_snapBackTween->Play();
    // The base class has just freed the object at the drag's end, so it is marked busy again for
    // the slide.
    owner->SetIsInAction(true);
}

void PtdDragDrop::UpdateComponent(float dt) {
    if (!m_snapBackTween) return;
    // A true result means the tween is still running.
    if (m_snapBackTween->UpdateTween(dt)) return;
    m_snapBackTween.reset();
    if (PtdObject* owner = Owner()) owner->SetIsInAction(false);
}

}  // namespace Quorvin::Pretend
