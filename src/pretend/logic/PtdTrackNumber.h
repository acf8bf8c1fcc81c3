// A tracker of counts: an entry whose record has reached its threshold sends
// its event, every time when repeatable, else once in the app's life (the
// processed store remembers it).
#pragma once

#include <vector>

#include "pretend/logic/PtdTrackerBase.h"

namespace Quorvin::Pretend {

class PtdTrackNumber : public PtdTrackerBase {
    PF_COMPONENT(PtdTrackNumber)
public:
    template <class V>
    void Fields(V& v) {
        PtdTrackerBase::Fields(v);
        v("m_trackEvs", m_trackEvs);
    }
    std::vector<TrackNumberEv> m_trackEvs;

    void Track() override;
};

}  // namespace Quorvin::Pretend
