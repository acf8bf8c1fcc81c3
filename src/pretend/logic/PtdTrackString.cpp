/*
 * Sends the text found in the listed records as event ids. The base tracks at game start and on
 * its own events, and a second trigger list adds further reads while the component is active.
 */
#include "pretend/logic/PtdTrackString.h"

#include "platform/FieldTypes.h"
#include "pretend/logic/RecordStores.h"

namespace Quorvin::Pretend {

PF_FIELDS(PtdTrackString)

bool PtdTrackString::OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) {
    bool handled = PtdTrackerBase::OnReceiveEvent(ev, scope);
    if (!IsActive()) return handled;
    for (const BaseReceiverEv& r : m_trackTriggerEv)
        if (r.Matches(ev, scope, false)) {
            // The base may already have tracked for this same event, so an event that matches both
            // lists can send its texts twice.
            Track();
            return true;
        }
    return handled;
}

void PtdTrackString::Track() {
    PtdPersister* persister = m_persister.get();
    if (!persister) return;
    // Iterates over a copy, because a receiver of the broadcast may change m_trackEvs while the
    // loop is still running.
    const std::vector<TrackerEv> entries = m_trackEvs;
    for (const TrackerEv& t : entries) {
        std::string value;
        if (RecordStores::Of(*persister, t.m_isTemporary).TryGetString(t.m_recordId, value))
            BroadcastEvent(BaseSenderEv("", value));
    }
}

}  // namespace Quorvin::Pretend
