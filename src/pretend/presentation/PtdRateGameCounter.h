// A pretend component that counts matching events towards the rate prompt
// and, every time the count is at or above its threshold, sends its event.
#pragma once

#include <vector>

#include "platform/Object.h"
#include "pretend/events/BaseReceiverEv.h"
#include "pretend/events/BaseSenderEv.h"
#include "pretend/objects/PtdComponentActive.h"

namespace RateGameSystem {
class RateGameManager;
}

namespace Quorvin::Pretend {

class PtdRateGameCounter : public PtdComponentActive {
    PF_COMPONENT(PtdRateGameCounter)
public:
    template <class V>
    void Fields(V& v) {
        PtdComponentActive::Fields(v);
        v("m_onAddCount", m_onAddCount);
        v("m_onExceedMaxEv", m_onExceedMaxEv);
    }
    std::vector<BaseReceiverEv> m_onAddCount;
    BaseSenderEv m_onExceedMaxEv;

    void InitComponent(Core::ISceneStarter& sceneStarter, IGameController& gameController) override;
    bool OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) override;

private:
    platform::Ref<RateGameSystem::RateGameManager> m_system;
};

}  // namespace Quorvin::Pretend
