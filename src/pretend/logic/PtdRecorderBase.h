// The base of the recorders: every record entry that matches writes under
// each of its record ids, in the temporary or the saved store, and then
// sends its recorded event. The subclasses decide what is written.
#pragma once

#include <string>
#include <vector>

#include "platform/Object.h"
#include "pretend/events/TrackerEv.h"
#include "pretend/objects/PtdComponentActive.h"
#include "pretend/objects/PtdPersister.h"

namespace Quorvin::Pretend {

class PtdRecorderBase : public PtdComponentActive {
public:
    template <class V>
    void Fields(V& v) {
        PtdComponentActive::Fields(v);
        v("m_recordEvs", m_recordEvs);
    }
    std::vector<RecordEv> m_recordEvs;

    void InitComponent(Core::ISceneStarter& sceneStarter, IGameController& gameController) override;
    // Unlike the standard pattern, every matching entry acts; always false.
    bool OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) override;
    // Writes under recordId in store for the sent event ev.
    virtual void Record(const std::string& recordId, SaveObjectData& store, const BaseSenderEv& ev) = 0;

protected:
    platform::Ref<PtdPersister> m_persister;
};

}  // namespace Quorvin::Pretend
