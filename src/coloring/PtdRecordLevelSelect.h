// Records the current picture for the rate prompt's count when the play
// scene starts, unless the rate prompt has been answered.
#pragma once

#include "platform/Object.h"
#include "pretend/objects/PtdComponentActive.h"

namespace RateGameSystem {
class RatePersister;
}

namespace Puddlefern::Coloring {

class ColoringPersister;

class PtdRecordLevelSelect : public Quorvin::Pretend::PtdComponentActive {
    PF_COMPONENT(PtdRecordLevelSelect)
public:
    template <class V>
    void Fields(V& v) {
        PtdComponentActive::Fields(v);
    }
    void InitComponent(Quorvin::Core::ISceneStarter& sceneStarter,
                       Quorvin::Pretend::IGameController& gameController) override;

private:
    platform::Ref<ColoringPersister> m_persister;
    platform::Ref<RateGameSystem::RatePersister> m_ratePersister;
};

}  // namespace Puddlefern::Coloring
