/*
 * Matching events are passed on to the engine's rate-game manager, which InitComponent looks up
 * once and keeps for OnReceiveEvent.
 */
#include "pretend/presentation/PtdShowRateGame.h"

#include "core/ISceneController.h"
#include "core/QuorEngine.h"
#include "platform/FieldTypes.h"
#include "prompts/RateGameManager.h"

namespace Quorvin::Pretend {

PF_FIELDS(PtdShowRateGame)

void PtdShowRateGame::InitComponent(Core::ISceneStarter& sceneStarter, IGameController& gameController) {
    PtdComponentActive::InitComponent(sceneStarter, gameController);
    Core::QuorEngine* engine = sceneStarter.Engine();
    // Without an engine the reference stays null, and matching events then show nothing.
    m_system = engine ? engine->GetSystem<RateGameSystem::RateGameManager>() : nullptr;
}

bool PtdShowRateGame::OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) {
    return Receive(ev, scope, m_shouldShowRateGame, [&](const BaseReceiverEv&) {
        // The reference is resolved on each event, so a missing manager is simply skipped.
        if (RateGameSystem::RateGameManager* rate = m_system.get()) rate->Show(m_isCheckCounter);
    });
}

}  // namespace Quorvin::Pretend
