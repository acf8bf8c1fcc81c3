/*
 * Extends the drag movement with an overlap test that starts the target's tween and counts it,
 * ignoring further overlap while that tween plays.
 */
#include "pretend/touch/PtdDragStay.h"

#include "platform/FieldTypes.h"
#include "pretend/objects/PtdObject.h"

namespace Quorvin::Pretend {

PF_FIELDS(PtdDragStay)

void PtdDragStay::OnSwiping(UI::SwipeEventData ev) {
    PtdDraggable::OnSwiping(ev);
    PtdObject* owner = Owner();
    PtdObject* target = m_target.get();
    if (!owner || !target || m_counter >= m_maxCount) return;
    if (!OverlapsOnRoot(owner->RootTransform(), target->RootTransform())) return;
    Tween::CTweenChainer& tweens = target->Tweener();
    if (tweens.IsTweenPlaying(m_onCollidingTweenId)) return;
    tweens.PlayExistingTween({m_onCollidingTweenId});
    ++m_counter;
    if (m_hasCounterEv) BroadcastEvent(m_onIncrementedEv);
    // With m_maxCount at 3, the third touch sends both events; after that the check at the top
    // stops the counting.
    if (m_hasExceedMaxEv && m_counter >= m_maxCount) BroadcastEvent(m_onExceedMaxEv);
}

}  // namespace Quorvin::Pretend
