// A tracker of choices: each entry whose record holds a text sends it as an
// event id. Its trigger events track again.
#pragma once

#include <vector>

#include "pretend/logic/PtdTrackerBase.h"

namespace Quorvin::Pretend {

class PtdTrackString : public PtdTrackerBase {
    PF_COMPONENT(PtdTrackString)
public:
    template <class V>
    void Fields(V& v) {
        PtdTrackerBase::Fields(v);
        v("m_trackEvs", m_trackEvs);
        v("m_trackTriggerEv", m_trackTriggerEv);
    }
    std::vector<TrackerEv> m_trackEvs;
    std::vector<BaseReceiverEv> m_trackTriggerEv;

    // The base's receiving, then (while active) the first trigger tracks again.
    bool OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) override;
    void Track() override;
};

}  // namespace Quorvin::Pretend
