// What a particle controller drives on each of its particles: set-up in an
// area, the per-frame update, a fresh start of its values, the start of a
// cycle (with its delay), and showing and hiding.
#pragma once

namespace platform {
class RectTransform;
}

namespace Quorvin::Pretend {

class PtdParticleController;

class IParticle {
public:
    virtual ~IParticle() = default;
    virtual void InitParticle(PtdParticleController* controller, platform::RectTransform* area) = 0;
    virtual void UpdateParticle(float dt) = 0;
    virtual void ResetParticle() = 0;
    virtual void OnInitTimerShow() = 0;
    virtual void OnShow() = 0;
    virtual void OnHide() = 0;
};

}  // namespace Quorvin::Pretend
