// The base of the trackers: reads records at scene start and whenever one
// of its track events arrives; the subclasses decide what a read sends.
#pragma once

#include <vector>

#include "platform/Object.h"
#include "pretend/events/BaseReceiverEv.h"
#include "pretend/events/TrackerEv.h"
#include "pretend/objects/PtdComponentActive.h"
#include "pretend/objects/PtdPersister.h"

namespace Quorvin::Pretend {

class PtdTrackerBase : public PtdComponentActive {
public:
    template <class V>
    void Fields(V& v) {
        PtdComponentActive::Fields(v);
        v("m_shouldTrackEvs", m_shouldTrackEvs);
    }
    std::vector<BaseReceiverEv> m_shouldTrackEvs;

    void InitComponent(Core::ISceneStarter& sceneStarter, IGameController& gameController) override;
    void OnStartGame() override;
    // The standard pattern over m_shouldTrackEvs: a match tracks.
    bool OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) override;
    virtual void Track() = 0;

protected:
    platform::Ref<PtdPersister> m_persister;
};

}  // namespace Quorvin::Pretend
