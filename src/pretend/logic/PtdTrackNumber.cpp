/*
 * Checks recorded numbers against thresholds and broadcasts for entries that have reached theirs.
 * Non-repeatable entries leave a mark in the processed record, which silences later calls.
 */
#include "pretend/logic/PtdTrackNumber.h"

#include "platform/FieldTypes.h"
#include "pretend/logic/RecordStores.h"

namespace Quorvin::Pretend {

PF_FIELDS(PtdTrackNumber)

void PtdTrackNumber::Track() {
    PtdPersister* persister = m_persister.get();
    if (!persister) return;
    // A copy: a sent event may change this component's lists.
    const std::vector<TrackNumberEv> entries = m_trackEvs;
    for (const TrackNumberEv& t : entries) {
        int value = 0;
        if (!RecordStores::Of(*persister, t.m_isTemporary).TryGetInt(t.m_recordId, value)) continue;
        // Reaching the threshold is enough: with 3, a value of 2 is skipped and 3 passes.
        if (value < t.m_threshold) continue;
        if (t.m_isRepeatable) {
            BroadcastEvent(t.m_onDoneEv);
            continue;
        }
        int done = 0;
        if (persister->GetProcessedRecord().TryGetInt(t.m_recordId, done)) continue;
        // Marked before the broadcast, so a nested Track call does not send it again.
        persister->GetProcessedRecord().InsertPair(KVData(t.m_recordId, value));
        BroadcastEvent(t.m_onDoneEv);
    }
}

}  // namespace Quorvin::Pretend
