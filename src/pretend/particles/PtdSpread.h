// A spreading sprite: leaves the centre in a random direction at a random
// speed and fades as soon as it has left the area.
#pragma once

#include "pretend/particles/PtdParticle.h"

namespace Quorvin::Pretend {

class PtdSpread : public PtdParticle {
    PF_COMPONENT_NOFIELDS(PtdSpread)
public:
    void InitParticle(PtdParticleController* controller, platform::RectTransform* area) override;
    void UpdateMove(float dt) override;
    void ResetParticle() override;
    void OnInitTimerShow() override;
};

}  // namespace Quorvin::Pretend
