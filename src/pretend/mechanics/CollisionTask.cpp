/*
 * Tests the dropped object's colliders against the candidates, area by area, and stops at the
 * first pair for which a trigger fires. Rectangles are computed afresh on each check into two
 * scratch lists whose indices follow the colliders' area lists. The check keeps no result between
 * calls, so a pair missed now can be found by a later call.
 */
#include "pretend/mechanics/CollisionTask.h"

#include <optional>

#include "core/RectExt.h"
#include "pretend/mechanics/PtdRects.h"
#include "platform/GameObject.h"
#include "pretend/mechanics/OnCollideData.h"
#include "pretend/objects/PtdObject.h"

namespace Quorvin::Pretend {

CollisionTask::CollisionTask(std::vector<platform::Ref<ICollider>> targets, std::vector<platform::Ref<ICollider>> candidates,
                             PtdObject* owner)
    : m_checkedColliders(std::move(candidates)), m_targets(std::move(targets)), m_owner(owner) {}

bool CollisionTask::IsPresent(const PtdObject* obj) {
    return obj && !obj->IsDestroyed() && obj->gameObject()->activeInHierarchy();
}

bool CollisionTask::CanBeHit(ICollider* collider) {
    return collider && collider->IsActive() && IsPresent(collider->Owner());
}

namespace {
// The rectangles of a collider's areas relative to the root; an empty area
// gets no rectangle.
void AreaRects(const ICollider& collider, std::vector<std::optional<platform::Rect>>& out) {
    // One slot is pushed per area, even for an area without a rectangle, so slot i stays in line
    // with Colliders()[i]. CheckCollision relies on this when it indexes both.
    out.clear();
    for (const ColliderData& area : collider.Colliders()) {
        const platform::RectTransform* rt = area.m_area.get();
        out.push_back(rt ? std::optional<platform::Rect>(PtdRects::AgainstRoot(rt)) : std::nullopt);
    }
}
}  // namespace

ICollider* CollisionTask::CheckCollision() const {
    for (const auto& tRef : m_targets) {
        ICollider* target = tRef.get();
        if (!target) continue;
        PtdObject* targetOwner = target->Owner();
        // A busy target is skipped, not dropped from the list, so a later check can still test it.
        if (!targetOwner || targetOwner->IsInAction()) continue;
        // Done once per target, outside the candidate loop; the candidate's rectangles are
        // refilled for each candidate.
        AreaRects(*target, m_targetRects);
        for (const auto& cRef : m_checkedColliders) {
            ICollider* candidate = cRef.get();
            if (!CanBeHit(candidate)) continue;
            AreaRects(*candidate, m_candidateRects);
            const auto& as = target->Colliders();
            const auto& bs = candidate->Colliders();
            for (std::size_t i = 0; i < as.size(); ++i) {
                if (!m_targetRects[i]) continue;
                for (std::size_t j = 0; j < bs.size(); ++j) {
                    if (!m_candidateRects[j] || !RectExt::Intersects(*m_targetRects[i], *m_candidateRects[j])) continue;
                    OnCollideData pair{target, as[i], candidate, bs[j]};
                    if (pair.IsSticking()) continue;
                    // The target is asked first, and if it fires the candidate's triggers are not
                    // consulted. Both get the same pair, with the dropped side first, so triggers
                    // on either object read the ids in the same order. A pair that overlaps but
                    // matches no trigger lets the search go on.
                    if (target->ShouldCollide(pair) || candidate->ShouldCollide(pair)) return target;
                }
            }
        }
    }
    return nullptr;
}

}  // namespace Quorvin::Pretend
