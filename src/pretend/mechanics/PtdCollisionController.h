// The collision mechanic. Colliders are not tested against each other all
// the time: when a drag ends, the colliders near the dropped object become
// the candidates of a collision task, which is tested every frame until a
// trigger fires (the object is then reported processed) or another mechanic
// reports that it has finished with the object. A new drop of an object
// replaces its pending task.
#pragma once

#include <memory>
#include <vector>

#include "platform/Object.h"
#include "pretend/mechanics/CollisionTask.h"
#include "pretend/mechanics/ICollider.h"
#include "pretend/objects/IComponentController.h"

namespace Quorvin::Pretend {

class IGameController;

class PtdCollisionController : public IComponentController {
public:
    // Candidates nearer than this to the dropped object are tested first.
    static constexpr float kNearDistance = 100.0f;

    explicit PtdCollisionController(IGameController& gameController) : m_gameController(&gameController) {}

    void RetainComponent(IComponent* comp) override;
    // A task for the dropped object, replacing one it still has.
    void ProcessInteraction(PtdObject* obj) override;
    // Drops the pending tasks of comp's object.
    void OnProcessedComponent(IComponent* comp) override;
    // Tests every pending task once; a task that hit is reported and dropped.
    void UpdateController(float dt) override;

    const std::vector<platform::Ref<ICollider>>& Colliders() const { return m_colliders; }
    const std::vector<std::unique_ptr<CollisionTask>>& Tasks() const { return m_collisionTasks; }

private:
    std::vector<platform::Ref<ICollider>> PickCandidates(const std::vector<platform::Ref<ICollider>>& targets) const;
    // Ids compared exactly.
    void DropTasksOf(const PtdObject* owner);

    std::vector<platform::Ref<ICollider>> m_colliders;  // every collider of the scene, in retention order
    std::vector<std::unique_ptr<CollisionTask>> m_collisionTasks;
    IGameController* m_gameController = nullptr;
    bool m_updating = false;      // tasks are being tested: removals wait for the end of the pass
    std::vector<bool> m_dropped;  // per task, during a pass: to be removed after it
};

}  // namespace Quorvin::Pretend
