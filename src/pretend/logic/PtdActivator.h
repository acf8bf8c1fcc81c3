// Shows or hides scene objects on events: the first matching entry shows or
// hides its object (the owner's object when it names none). Not saved.
#pragma once

#include <vector>

#include "pretend/events/ActivatorEv.h"
#include "pretend/objects/PtdComponentActive.h"

namespace Quorvin::Pretend {

class PtdActivator : public PtdComponentActive {
    PF_COMPONENT(PtdActivator)
public:
    template <class V>
    void Fields(V& v) {
        PtdComponentActive::Fields(v);
        v("m_visibilityEv", m_visibilityEv);
    }
    std::vector<VisibilityEv> m_visibilityEv;

    bool OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) override;
};

}  // namespace Quorvin::Pretend
