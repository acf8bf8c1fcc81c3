/*
 * Looks for the first target that collides with a candidate, comparing their areas as rectangles
 * measured against the root. The lists are walked in order, so an earlier target wins, and null
 * when nothing collides. Overlap alone is not enough: the pair must not be sticking, and one of
 * the two sides must agree to collide.
 */
#include "pretend/CollisionTask.h"

#include "core/RectExt.h"
#include "core/RectTransformExtensions.h"
#include "platform/GameObject.h"
#include "pretend/OnCollideData.h"
#include "pretend/PtdObject.h"

namespace Quorvin::Pretend {

namespace RTE = Quorvin::RectTransformExtensions;

CollisionTask::CollisionTask(std::vector<platform::Ref<ICollider>> targets,
                             std::vector<platform::Ref<ICollider>> candidates, PtdObject* owner)
    : m_checkedColliders(std::move(candidates)), m_targets(std::move(targets)), m_owner(owner) {}

bool CollisionTask::IsPresent(const PtdObject* obj) {
    return obj && !obj->IsDestroyed() && obj->gameObject()->activeInHierarchy();
}

// Asked of candidates only; a target needs an owner that is not in action.
bool CollisionTask::CanBeHit(ICollider* collider) {
    return collider && collider->IsActive() && IsPresent(collider->Owner());
}

ICollider* CollisionTask::CheckCollision() const {
    for (const auto& tRef : m_targets) {
        ICollider* target = tRef.get();
        if (!target) continue;
        PtdObject* targetOwner = target->Owner();
        if (!targetOwner || targetOwner->IsInAction()) continue;
        for (const auto& cRef : m_checkedColliders) {
            ICollider* candidate = cRef.get();
            if (!CanBeHit(candidate)) continue;
            for (const ColliderData& a : target->Colliders()) {
                const platform::RectTransform* aRt = a.m_area.get();
                if (!aRt) continue;
                // Worked out once per target area and reused for all the candidate's areas.
                const platform::Rect aRect = RTE::RectAgainstRoot(aRt);
                for (const ColliderData& b : candidate->Colliders()) {
                    const platform::RectTransform* bRt = b.m_area.get();
                    if (!bRt || !RectExt::Intersects(aRect, RTE::RectAgainstRoot(bRt))) continue;
                    OnCollideData pair{target, a, candidate, b};
                    if (pair.IsSticking()) continue;
                    // The candidate is asked only when the target declines. The target is returned
                    // either way.
                    if (target->ShouldCollide(pair) || candidate->ShouldCollide(pair)) return target;
                }
            }
        }
    }
    return nullptr;
}

}  // namespace Quorvin::Pretend
