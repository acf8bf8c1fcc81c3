/*
 * Fetches the persister at initialisation and calls the subclass's Track at game start and on
 * matching events, so InitComponent has to run before either for records to be read.
 */
#include "pretend/logic/PtdTrackerBase.h"

#include "pretend/logic/RecordStores.h"

namespace Quorvin::Pretend {

void PtdTrackerBase::InitComponent(Core::ISceneStarter& sceneStarter, IGameController& gameController) {
    PtdComponentActive::InitComponent(sceneStarter, gameController);
    // Stays null when the scene has no persister, so a Track override must test it.
    m_persister = RecordStores::Find(sceneStarter, "ptd tracker " + platform::ToString(this));
}

void PtdTrackerBase::OnStartGame() {
    PtdComponentActive::OnStartGame();
    Track();
}

bool PtdTrackerBase::OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) {
    return Receive(ev, scope, m_shouldTrackEvs, [&](const BaseReceiverEv&) { Track(); });
}

}  // namespace Quorvin::Pretend
