// Marks the current picture as having reached the play scene and, the first
// time it does, sends an event (the celebration) once the scene has started.
#pragma once

#include "platform/Object.h"
#include "pretend/events/BaseSenderEv.h"
#include "pretend/objects/PtdComponentActive.h"

namespace Puddlefern::Coloring {

class ColoringPersister;

class PtdDoneLevelCheck : public Quorvin::Pretend::PtdComponentActive {
    PF_COMPONENT(PtdDoneLevelCheck)
public:
    template <class V>
    void Fields(V& v) {
        PtdComponentActive::Fields(v);
        v("m_isOnFirstTime", m_isOnFirstTime);
    }
    Quorvin::Pretend::BaseSenderEv m_isOnFirstTime;  // sent the first time

    // Sets the picture's first-time flag when it is not yet set.
    void InitComponent(Quorvin::Core::ISceneStarter& sceneStarter,
                       Quorvin::Pretend::IGameController& gameController) override;
    // Sends m_isOnFirstTime when InitComponent set the flag: every object is
    // loaded by then, so what the event switches on stays switched on.
    void OnStartGame() override;

private:
    platform::Ref<ColoringPersister> m_persister;
    bool m_isFirstTime = false;
};

}  // namespace Puddlefern::Coloring
