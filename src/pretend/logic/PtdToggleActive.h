// Toggles the owner's scene object between shown and hidden on events. Not saved.
#pragma once

#include <vector>

#include "pretend/events/BaseReceiverEv.h"
#include "pretend/objects/PtdComponentActive.h"

namespace Quorvin::Pretend {

class PtdToggleActive : public PtdComponentActive {
    PF_COMPONENT(PtdToggleActive)
public:
    template <class V>
    void Fields(V& v) {
        PtdComponentActive::Fields(v);
        v("m_toggleEvs", m_toggleEvs);
    }
    std::vector<BaseReceiverEv> m_toggleEvs;

    bool OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) override;
};

}  // namespace Quorvin::Pretend
