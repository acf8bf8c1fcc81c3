#include "coloring/PtdRecordLevelSelect.h"

#include "coloring/ColoringPersister.h"
#include "core/GamePersisters.h"
#include "core/ISceneController.h"
#include "core/QuorEngine.h"
#include "platform/FieldTypes.h"
#include "platform/Log.h"
#include "prompts/RatePersister.h"

namespace Puddlefern::Coloring {

PF_FIELDS(PtdRecordLevelSelect)

namespace {
template <class T>
T* FindPersister(Quorvin::Core::ISceneStarter& sceneStarter) {
    Quorvin::Core::QuorEngine* engine = sceneStarter.Engine();
    auto* persisters = engine ? engine->GetSystem<Quorvin::Serialization::GamePersisters>() : nullptr;
    return persisters ? persisters->GetPersister<T>() : nullptr;
}
}  // namespace
void PtdRecordLevelSelect::InitComponent(Quorvin::Core::ISceneStarter& sceneStarter,
                                         Quorvin::Pretend::IGameController& gameController) {
    PtdComponentActive::InitComponent(sceneStarter, gameController);
    m_persister = FindPersister<ColoringPersister>(sceneStarter);
    m_ratePersister = FindPersister<RateGameSystem::RatePersister>(sceneStarter);
    ColoringPersister* p = m_persister.get();
    if (!p || p->CurrentLevelIndex < 0) return;
    if (RateGameSystem::RatePersister* rate = m_ratePersister.get(); rate && rate->StopRateGame()) return;
    p->RecordSelectedLevel();
}

}  // namespace Puddlefern::Coloring
