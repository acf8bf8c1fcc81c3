// A draggable that counts rubs over a target: while dragged over the target,
// each play of the target's tween counts one touch (up to a maximum), with
// an event per touch and one when the maximum is reached.
#pragma once

#include <string>

#include "platform/Object.h"
#include "pretend/touch/PtdDraggable.h"

namespace Quorvin::Pretend {

class PtdDragStay : public PtdDraggable {
    PF_COMPONENT(PtdDragStay)
public:
    template <class V>
    void Fields(V& v) {
        PtdDraggable::Fields(v);
        v("m_target", m_target);
        v("m_onCollidingTweenId", m_onCollidingTweenId);
        v("m_maxCount", m_maxCount);
        v("m_hasExceedMaxEv", m_hasExceedMaxEv);
        v("m_onExceedMaxEv", m_onExceedMaxEv);
        v("m_hasCounterEv", m_hasCounterEv);
        v("m_onIncrementedEv", m_onIncrementedEv);
    }
    platform::Ref<PtdObject> m_target;  // the object to rub against
    std::string m_onCollidingTweenId;   // the target's tween played at each counted touch
    int m_maxCount = 0;
    bool m_hasExceedMaxEv = false;
    BaseSenderEv m_onExceedMaxEv;
    bool m_hasCounterEv = false;
    BaseSenderEv m_onIncrementedEv;

    void OnSwiping(UI::SwipeEventData ev) override;
    int Counter() const { return m_counter; }

private:
    int m_counter = 0;
};

}  // namespace Quorvin::Pretend
