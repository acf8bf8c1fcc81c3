#include "pretend/logic/PtdRecordNumber.h"

#include <limits>

#include "platform/FieldTypes.h"

namespace Quorvin::Pretend {

PF_FIELDS(PtdRecordNumber)

void PtdRecordNumber::Record(const std::string& recordId, SaveObjectData& store, const BaseSenderEv&) {
    int count = 0;
    if (!store.TryGetInt(recordId, count)) count = 0;
    // A count already at the top stays there rather than wrap to a negative.
    if (count < std::numeric_limits<int>::max()) ++count;
    store.InsertPair(KVData(recordId, count));
}

}  // namespace Quorvin::Pretend
