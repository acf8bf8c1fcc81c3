// The respawn mechanic: a destroyed object that carries a respawnable is,
// once it is not busy, re-initialised (every component back to its start)
// and then grows back; when that has finished it is alive again and is
// reported processed. Without a respawnable an object stays destroyed.
#pragma once

#include <vector>

#include "platform/Object.h"
#include "pretend/mechanics/IRespawnable.h"
#include "pretend/objects/IComponentController.h"

namespace Quorvin::Pretend {

class IGameController;

class PtdDestructionController : public IComponentController {
public:
    explicit PtdDestructionController(IGameController& gameController) : m_gameController(&gameController) {}

    void RetainComponent(IComponent* comp) override;
    void UpdateController(float dt) override;

    const std::vector<platform::Ref<IRespawnable>>& Destroyables() const { return m_destroyables; }

private:
    std::vector<platform::Ref<IRespawnable>> m_destroyables;
    IGameController* m_gameController = nullptr;
};

}  // namespace Quorvin::Pretend
