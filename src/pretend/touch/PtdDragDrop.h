// A draggable that is meant to be dropped on a target: a drop that overlaps
// the target sends the success event and stays (or snaps back when asked);
// any other drop goes back to the object's first parent and slides back to
// its first position, the object busy until it arrives.
#pragma once

#include <memory>

#include "platform/Math.h"
#include "platform/Object.h"
#include "platform/RectTransform.h"
#include "pretend/objects/IUpdateableComponent.h"
#include "pretend/touch/PtdDraggable.h"
#include "tween/CTweenMove.h"

namespace Quorvin::Pretend {

class PtdDragDrop : public PtdDraggable, public IUpdateableComponent {
    PF_COMPONENT(PtdDragDrop)
public:
    template <class V>
    void Fields(V& v) {
        PtdDraggable::Fields(v);
        v("m_dropTarget", m_dropTarget);
        v("m_snapBackDuration", m_snapBackDuration);
        v("m_hasSuccessDropEv", m_hasSuccessDropEv);
        v("m_successDropEv", m_successDropEv);
        v("m_snapBackOnSuccess", m_snapBackOnSuccess);
    }
    platform::Ref<platform::RectTransform> m_dropTarget;
    float m_snapBackDuration = 0;  // seconds
    bool m_hasSuccessDropEv = false;
    BaseSenderEv m_successDropEv;
    bool m_snapBackOnSuccess = false;

    void InitComponent(Core::ISceneStarter& sceneStarter, IGameController& gameController) override;
    void OnEndSwipe(UI::SwipeEventData ev) override;
    void UpdateComponent(float dt) override;

    bool IsSnappingBack() const { return m_snapBackTween != nullptr; }

private:
    void CheckDrop();
    void SnapBack();

    platform::Ref<PtdObject> m_originParent;
    platform::Vector2 m_originPos;
    // The scene parent at initialisation: a drop elsewhere returns there.
    platform::Ref<platform::RectTransform> m_originSceneParent;
    std::shared_ptr<Tween::CTweenMove> m_snapBackTween;
};

}  // namespace Quorvin::Pretend
