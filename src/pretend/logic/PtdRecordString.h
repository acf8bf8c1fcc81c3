// A recorder that remembers a choice: each record writes the sent event's id.
#pragma once

#include "pretend/logic/PtdRecorderBase.h"

namespace Quorvin::Pretend {

class PtdRecordString : public PtdRecorderBase {
    PF_COMPONENT(PtdRecordString)
public:
    template <class V>
    void Fields(V& v) {
        PtdRecorderBase::Fields(v);
    }
    void Record(const std::string& recordId, SaveObjectData& store, const BaseSenderEv& ev) override;
};

}  // namespace Quorvin::Pretend
