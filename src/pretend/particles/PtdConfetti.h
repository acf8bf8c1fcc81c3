// A confetti piece: starts above the top edge, falls at its own speed while
// spinning and swaying from side to side, and fades once below the bottom.
#pragma once

#include "pretend/particles/PtdParticle.h"

namespace Quorvin::Pretend {

class PtdConfetti : public PtdParticle {
    PF_COMPONENT_NOFIELDS(PtdConfetti)
public:
    void InitParticle(PtdParticleController* controller, platform::RectTransform* area) override;
    void UpdateMove(float dt) override;
    void ResetParticle() override;
    void OnInitTimerShow() override;
    void OnShow() override;

    float TargetX() const { return m_targetX; }

private:
    // A new sway target 300 to 600 units to one side, with its speed.
    void SetXTargetAndSpeed();

    float m_targetX = 0;
};

}  // namespace Quorvin::Pretend
