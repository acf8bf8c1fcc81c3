/*
 * Stores the received event's id as the value, so the record tells which event made it.
 */
#include "pretend/logic/PtdRecordString.h"

#include "platform/FieldTypes.h"

namespace Quorvin::Pretend {

PF_FIELDS(PtdRecordString)

void PtdRecordString::Record(const std::string& recordId, SaveObjectData& store, const BaseSenderEv& ev) {
    store.InsertPair(KVData(recordId, ev.m_eventId));
}

}  // namespace Quorvin::Pretend
