// Shows a text on a text widget when an event names it, then sends its
// shown event.
#pragma once

#include <string>
#include <vector>

#include "platform/Object.h"
#include "platform/Text.h"
#include "pretend/events/CounterDeltaEv.h"
#include "pretend/objects/PtdComponentActive.h"

namespace Quorvin::Pretend {

class PtdTextable : public PtdComponentActive {
    PF_COMPONENT(PtdTextable)
public:
    template <class V>
    void Fields(V& v) {
        PtdComponentActive::Fields(v);
        v("m_textEvs", m_textEvs);
        v("m_text", m_text);
        v("m_hasShowEv", m_hasShowEv);
        v("m_onShowEv", m_onShowEv);
    }
    std::vector<TextEv> m_textEvs;
    platform::Ref<platform::Text> m_text;
    bool m_hasShowEv = false;
    BaseSenderEv m_onShowEv;

    bool OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) override;
    void SetText(const std::string& txt);
};

}  // namespace Quorvin::Pretend
