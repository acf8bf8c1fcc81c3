// A splash drop: thrown up from the centre at a random speed and angle,
// pulled down a little more every update, shown for one second before it
// fades.
#pragma once

#include "pretend/particles/PtdParticle.h"

namespace Quorvin::Pretend {

class PtdSplash : public PtdParticle {
    PF_COMPONENT_NOFIELDS(PtdSplash)
public:
    void InitParticle(PtdParticleController* controller, platform::RectTransform* area) override;
    void UpdateMove(float dt) override;
    void ResetParticle() override;
    void OnInitTimerShow() override;
    void OnShow() override;

private:
    float m_gravity = 0;  // vertical speed removed per update
};

}  // namespace Quorvin::Pretend
