/*
 * Looks up the colouring and rating persisters at set-up and lets the colouring one record the
 * current picture, provided one is chosen and rating has not been stopped.
 */
#include "coloring/PtdRecordLevelSelect.h"

#include "coloring/ColoringPersister.h"
#include "core/ISceneController.h"
#include "core/PersisterLookup.h"
#include "platform/FieldTypes.h"
#include "platform/Log.h"
#include "prompts/RatePersister.h"

namespace Puddlefern::Coloring {

PF_FIELDS(PtdRecordLevelSelect)

void PtdRecordLevelSelect::InitComponent(Quorvin::Core::ISceneStarter& sceneStarter,
                                         Quorvin::Pretend::IGameController& gameController) {
    PtdComponentActive::InitComponent(sceneStarter, gameController);
    m_persister = Quorvin::Serialization::FindPersister<ColoringPersister>(sceneStarter.Engine());
    m_ratePersister = Quorvin::Serialization::FindPersister<RateGameSystem::RatePersister>(sceneStarter.Engine());
    ColoringPersister* p = m_persister.get();
    if (!p || p->CurrentLevelIndex < 0) return;
    // A missing rate persister does not block recording; only one that reports StopRateGame does.
    if (RateGameSystem::RatePersister* rate = m_ratePersister.get(); rate && rate->StopRateGame()) return;
    p->RecordSelectedLevel();
}

}  // namespace Puddlefern::Coloring
