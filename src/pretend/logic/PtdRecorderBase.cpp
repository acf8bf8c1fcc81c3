/*
 * Turns matching events into store writes followed by a broadcast. InitComponent must run first,
 * as it finds the persister from which both stores are reached.
 */
#include "pretend/logic/PtdRecorderBase.h"

#include "platform/Log.h"
#include "pretend/logic/RecordStores.h"

namespace Quorvin::Pretend {

void PtdRecorderBase::InitComponent(Core::ISceneStarter& sceneStarter, IGameController& gameController) {
    PtdComponentActive::InitComponent(sceneStarter, gameController);
    m_persister = RecordStores::Find(sceneStarter, "ptd recorder " + platform::ToString(this));
}

bool PtdRecorderBase::OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) {
    ApplyActivation(ev, scope);
    if (!IsActive()) return false;
    // A copy: a recorded event may reach this component again.
    const std::vector<RecordEv> entries = m_recordEvs;
    for (const RecordEv& entry : entries) {
        if (!entry.Matches(ev, scope, false)) continue;
        PtdPersister* persister = m_persister.get();
        // Without a persister the entry writes nothing and its recorded event is not sent.
        if (!persister) continue;
        bool recorded = false;
        for (const std::string& id : entry.m_recordIds) {
            Record(id, RecordStores::Of(*persister, entry.m_isTemporary), ev);
            recorded = true;
        }
        // Sent after all the entry's ids are written, so listeners find them complete; an entry
        // without ids sends nothing.
        if (recorded) BroadcastEvent(entry.m_onRecordedEv);
    }
    return false;
}

}  // namespace Quorvin::Pretend
