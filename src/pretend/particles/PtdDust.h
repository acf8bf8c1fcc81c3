// A dust mote: appears anywhere in the area at a random size and angle,
// drifts sideways while its rise turns into a fall, shown for 1, 2 or 3
// seconds before it fades.
#pragma once

#include "pretend/particles/PtdParticle.h"

namespace Quorvin::Pretend {

class PtdDust : public PtdParticle {
    PF_COMPONENT_NOFIELDS(PtdDust)
public:
    void InitParticle(PtdParticleController* controller, platform::RectTransform* area) override;
    void UpdateMove(float dt) override;
    void ResetParticle() override;
    void OnInitTimerShow() override;
    void OnShow() override;

private:
    float m_speedDistance = 0;  // vertical speed added per update
};

}  // namespace Quorvin::Pretend
