// One pending collision check of a dropped object: the object's colliders
// that were active at the drop, and the candidate colliders near it in
// test order. Checked once a frame at the areas' current positions.
#pragma once

#include <optional>
#include <vector>

#include "platform/Math.h"

#include "platform/Object.h"
#include "pretend/mechanics/ICollider.h"

namespace Quorvin::Pretend {

class PtdObject;

class CollisionTask {
public:
    CollisionTask(std::vector<platform::Ref<ICollider>> targets, std::vector<platform::Ref<ICollider>> candidates,
                  PtdObject* owner);

    // The target whose pair fired a trigger, or null. Targets whose object
    // is busy wait; candidates that are off, hidden or destroyed are passed over.
    ICollider* CheckCollision() const;

    PtdObject* Owner() const { return m_owner.get(); }
    const std::vector<platform::Ref<ICollider>>& CheckedColliders() const { return m_checkedColliders; }
    const std::vector<platform::Ref<ICollider>>& Targets() const { return m_targets; }

    // An object that takes part in collisions: shown and not destroyed.
    static bool IsPresent(const PtdObject* obj);
    // A candidate that can be hit now: switched on and its object present.
    static bool CanBeHit(ICollider* collider);

private:
    std::vector<platform::Ref<ICollider>> m_checkedColliders;  // candidates, in test order
    std::vector<platform::Ref<ICollider>> m_targets;           // the dropped object's active colliders
    platform::Ref<PtdObject> m_owner;
    // Scratch space of the checks, kept to spare allocations every frame.
    mutable std::vector<std::optional<platform::Rect>> m_targetRects;
    mutable std::vector<std::optional<platform::Rect>> m_candidateRects;
};

}  // namespace Quorvin::Pretend
