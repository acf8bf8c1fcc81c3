// A pretend component that plays or stops tweens of its object: the first of
// its entries that matches a received event plays its idle tweens as one
// chunk (its done event when they end) or stops the ones marked to stop.
#pragma once

#include <vector>

#include "platform/Object.h"
#include "pretend/events/AudioVisualEv.h"
#include "pretend/objects/PtdComponentActive.h"

namespace Quorvin::Pretend {

class PtdVisual : public PtdComponentActive {
    PF_COMPONENT(PtdVisual)
public:
    template <class V>
    void Fields(V& v) {
        PtdComponentActive::Fields(v);
        v("m_visualEvs", m_visualEvs);
    }
    std::vector<VisualEv> m_visualEvs;

    bool OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) override;

private:
    void PlayTween(const VisualEv& entry);
};

}  // namespace Quorvin::Pretend
