// A recorder that counts: each record adds one to the number under the id.
#pragma once

#include "pretend/logic/PtdRecorderBase.h"

namespace Quorvin::Pretend {

class PtdRecordNumber : public PtdRecorderBase {
    PF_COMPONENT(PtdRecordNumber)
public:
    template <class V>
    void Fields(V& v) {
        PtdRecorderBase::Fields(v);
    }
    // The number under recordId plus one; 1 when there is none or it does not parse.
    void Record(const std::string& recordId, SaveObjectData& store, const BaseSenderEv& ev) override;
};

}  // namespace Quorvin::Pretend
