/*
 * Passes matching events to the rate manager as counts and broadcasts an event while the manager
 * reports its limit as exceeded.
 */
#include "pretend/presentation/PtdRateGameCounter.h"

#include "core/ISceneController.h"
#include "core/QuorEngine.h"
#include "platform/FieldTypes.h"
#include "prompts/RateGameManager.h"

namespace Quorvin::Pretend {

PF_FIELDS(PtdRateGameCounter)

void PtdRateGameCounter::InitComponent(Core::ISceneStarter& sceneStarter, IGameController& gameController) {
    PtdComponentActive::InitComponent(sceneStarter, gameController);
    Core::QuorEngine* engine = sceneStarter.Engine();
    // Stays null without an engine; matching events then neither count nor send anything.
    m_system = engine ? engine->GetSystem<RateGameSystem::RateGameManager>() : nullptr;
}

bool PtdRateGameCounter::OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) {
    return Receive(ev, scope, m_onAddCount, [&](const BaseReceiverEv&) {
        RateGameSystem::RateGameManager* rate = m_system.get();
        if (!rate) return;
        // Counted before the check, so the event that reaches the limit already triggers the
        // broadcast.
        rate->AddCount();
        if (rate->IsExceedCounter()) BroadcastEvent(m_onExceedMaxEv);
    });
}

}  // namespace Quorvin::Pretend
