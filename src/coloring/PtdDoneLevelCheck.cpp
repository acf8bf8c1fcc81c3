/*
 * Asks the persister at set-up whether this picture has been here before and, if not, sets its
 * flag at once and remembers the fact in m_isFirstTime. OnStartGame, which has to come after
 * InitComponent, turns that into the event.
 */
#include "coloring/PtdDoneLevelCheck.h"

#include "coloring/ColoringPersister.h"
#include "core/ISceneController.h"
#include "core/PersisterLookup.h"
#include "platform/FieldTypes.h"
#include "platform/Log.h"

namespace Puddlefern::Coloring {

PF_FIELDS(PtdDoneLevelCheck)

void PtdDoneLevelCheck::InitComponent(Quorvin::Core::ISceneStarter& sceneStarter,
                                      Quorvin::Pretend::IGameController& gameController) {
    PtdComponentActive::InitComponent(sceneStarter, gameController);
    m_persister = Quorvin::Serialization::FindPersister<ColoringPersister>(sceneStarter.Engine());
    m_isFirstTime = false;
    ColoringPersister* p = m_persister.get();
    if (!p || p->CurrentLevelIndex < 0) return;  // no picture chosen: nothing to celebrate
    if (p->GetIsFirstTime()) return;
    p->SetIsFirstTime();
    m_isFirstTime = true;
}

void PtdDoneLevelCheck::OnStartGame() {
    PtdComponentActive::OnStartGame();
    if (!m_isFirstTime) return;
    // Cleared before sending, so another start without a new InitComponent sends nothing.
    m_isFirstTime = false;
    BroadcastEvent(m_isOnFirstTime);
}

}  // namespace Puddlefern::Coloring
