// Counts on events: delta events move the count (optionally from zero) and
// may report it, reaching zero, or being at or above the maximum, which max
// events can change. The count starts at zero in every visit.
#pragma once

#include <vector>

#include "pretend/events/CounterDeltaEv.h"
#include "pretend/objects/PtdComponentActive.h"

namespace Quorvin::Pretend {

class PtdCounter : public PtdComponentActive {
    PF_COMPONENT(PtdCounter)
public:
    template <class V>
    void Fields(V& v) {
        PtdComponentActive::Fields(v);
        v("m_deltaEvs", m_deltaEvs);
        v("m_hasCountEv", m_hasCountEv);
        v("m_onCountedEv", m_onCountedEv);
        v("m_maxEvs", m_maxEvs);
        v("m_hasMaxEv", m_hasMaxEv);
        v("m_maxCounter", m_maxCounter);
        v("m_onExceedMaxEv", m_onExceedMaxEv);
        v("m_hasReachZeroEv", m_hasReachZeroEv);
        v("m_onReachZeroEv", m_onReachZeroEv);
    }
    std::vector<CounterDeltaEv> m_deltaEvs;
    bool m_hasCountEv = false;
    BaseSenderEv m_onCountedEv;  // its event id is followed by the count
    std::vector<CounterMaxEv> m_maxEvs;
    bool m_hasMaxEv = false;
    int m_maxCounter = 0;
    BaseSenderEv m_onExceedMaxEv;  // at every change that leaves the count at or above the maximum
    bool m_hasReachZeroEv = false;
    BaseSenderEv m_onReachZeroEv;

    bool OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) override;
    int Count() const { return m_cur; }

private:
    int m_cur = 0;
};

}  // namespace Quorvin::Pretend
