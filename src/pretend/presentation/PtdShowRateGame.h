// A pretend component that asks the rate-the-game system to show its prompt
// when one of its entries matches a received event (with m_isCheckCounter,
// only once the event counter has reached its threshold).
#pragma once

#include <vector>

#include "platform/Object.h"
#include "pretend/events/BaseReceiverEv.h"
#include "pretend/objects/PtdComponentActive.h"

namespace RateGameSystem {
class RateGameManager;
}

namespace Quorvin::Pretend {

class PtdShowRateGame : public PtdComponentActive {
    PF_COMPONENT(PtdShowRateGame)
public:
    template <class V>
    void Fields(V& v) {
        PtdComponentActive::Fields(v);
        v("m_shouldShowRateGame", m_shouldShowRateGame);
        v("m_isCheckCounter", m_isCheckCounter);
    }
    std::vector<BaseReceiverEv> m_shouldShowRateGame;
    bool m_isCheckCounter = false;

    void InitComponent(Core::ISceneStarter& sceneStarter, IGameController& gameController) override;
    bool OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) override;

private:
    platform::Ref<RateGameSystem::RateGameManager> m_system;
};

}  // namespace Quorvin::Pretend
