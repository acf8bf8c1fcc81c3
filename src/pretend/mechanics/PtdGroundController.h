// The gravity mechanic: a dropped object with a gravity component falls,
// lands on the first ground its area touches, bounces and settles; it is
// then reported processed. A drag start, or another mechanic taking the
// object (a collision), stops its fall. A fall that meets no ground ends
// once the object has left the canvas downwards: it is pushed back up.
#pragma once

#include <vector>

#include "platform/Object.h"
#include "pretend/mechanics/IGravityable.h"
#include "pretend/mechanics/IGroundable.h"
#include "pretend/objects/IComponentController.h"

namespace Quorvin::Pretend {

class IGameController;

class PtdGroundController : public IComponentController {
public:
    explicit PtdGroundController(IGameController& controller) : m_controller(&controller) {}

    void RetainComponent(IComponent* comp) override;
    // A grabbed object stops falling.
    void BeginInteraction(PtdObject* obj) override;
    // The object's first gravity component starts falling; the object is busy.
    void ProcessInteraction(PtdObject* obj) override;
    // Another mechanic took the object: its fall stops.
    void OnProcessedComponent(IComponent* comp) override;
    void UpdateController(float dt) override;

    const std::vector<platform::Ref<IGroundable>>& Groundables() const { return m_groundables; }
    const std::vector<platform::Ref<IGravityable>>& Gravityables() const { return m_gravityables; }

    // Wholly below the lower edge of the canvas.
    static bool IsBelowCanvas(const IGravityable& g);

private:
    void Remove(IGravityable* g);

    std::vector<platform::Ref<IGroundable>> m_groundables;
    std::vector<platform::Ref<IGravityable>> m_gravityables;  // falling or landed since their last drop
    IGameController* m_controller = nullptr;
    bool m_updating = false;
};

}  // namespace Quorvin::Pretend
