/*
 * A drop turns the object's active colliders into one queued task holding an ordered list of
 * colliders, and the per-frame pass tests that task until something hits. Candidates are chosen
 * once, at the drop, so a collider that comes to overlap horizontally only later is not added.
 * While a pass runs, removing a task under test only sets its flag in m_dropped; the list is
 * compacted at the end, so indices stay valid until then.
 */
#include "pretend/mechanics/PtdCollisionController.h"

#include <algorithm>

#include "core/RectExt.h"
#include "core/RectTransformExtensions.h"
#include "pretend/mechanics/PtdRects.h"
#include "core/StringExt.h"
#include "pretend/objects/IGameController.h"
#include "pretend/objects/PtdObject.h"

namespace Quorvin::Pretend {

namespace RTE = Quorvin::RectTransformExtensions;

void PtdCollisionController::RetainComponent(IComponent* comp) {
    auto* collider = dynamic_cast<ICollider*>(comp);
    if (!collider) return;
    for (const auto& c : m_colliders)
        if (c.get() == collider) return;
    m_colliders.emplace_back(collider);
}

// Compares the root rectangles of the two objects, not their named areas. A collider that passes
// for two targets is listed twice.
std::vector<platform::Ref<ICollider>> PtdCollisionController::PickCandidates(
    const std::vector<platform::Ref<ICollider>>& targets) const {
    std::vector<platform::Ref<ICollider>> front, back;  // front is kept reversed: the last near one comes first
    for (const auto& tRef : targets) {
        ICollider* target = tRef.get();
        PtdObject* targetOwner = target ? target->Owner() : nullptr;
        platform::RectTransform* targetRt = targetOwner ? targetOwner->RootTransform() : nullptr;
        if (!targetRt) continue;
        const platform::Rect targetRect = PtdRects::AgainstRoot(targetRt);
        for (const auto& cRef : m_colliders) {
            ICollider* candidate = cRef.get();
            PtdObject* owner = candidate ? candidate->Owner() : nullptr;
            platform::RectTransform* rt = owner ? owner->RootTransform() : nullptr;
            if (!rt) continue;
            platform::Rect rect = PtdRects::AgainstRoot(rt);
            // The real position is kept before y is overwritten, because nearness still counts
            // height. With the target at (0, 0), a candidate at (30, 200) can pass the horizontal
            // test, but its distance of about 202 puts it in the back list.
            const platform::Vector2 truePos{rect.x, rect.y};
            rect.y = targetRect.y;  // only the horizontal overlap counts here
            if (!RectExt::Intersects(targetRect, rect)) continue;
            if (owner == targetOwner || StringExt::IsEqual(owner->ObjectId(), targetOwner->ObjectId())) continue;
            if (!CollisionTask::IsPresent(owner)) continue;  // hidden or destroyed
            if (platform::Vector2::Distance(truePos, {targetRect.x, targetRect.y}) < kNearDistance)
                front.emplace_back(candidate);
            else
                back.emplace_back(candidate);
        }
    }
    // If A and C are near and B is far, visited as A, B, C, the result is C, A, B.
    std::reverse(front.begin(), front.end());
    front.insert(front.end(), back.begin(), back.end());
    return front;
}

void PtdCollisionController::ProcessInteraction(PtdObject* obj) {
    if (!obj) return;
    std::vector<platform::Ref<ICollider>> targets;
    for (const auto& c : obj->ComponentSystem().Components())
        if (auto* collider = dynamic_cast<ICollider*>(c.get()); collider && collider->IsActive())
            targets.emplace_back(collider);
    // Candidates must be picked before targets is moved into the task below. The task is queued
    // even if no candidate was found.
    std::vector<platform::Ref<ICollider>> candidates = PickCandidates(targets);
    // Only the latest drop of an object is checked.
    DropTasksOf(obj);
    m_collisionTasks.push_back(std::make_unique<CollisionTask>(std::move(targets), std::move(candidates), obj));
}

void PtdCollisionController::OnProcessedComponent(IComponent* comp) {
    PtdObject* owner = comp ? comp->Owner() : nullptr;
    if (owner) DropTasksOf(owner);
}

void PtdCollisionController::DropTasksOf(const PtdObject* owner) {
    const std::string& id = owner->ObjectId();
    for (std::size_t i = 0; i < m_collisionTasks.size(); ++i) {
        PtdObject* taskOwner = m_collisionTasks[i]->Owner();
        // A task whose object is gone matches no id; the next pass removes it.
        const bool same = taskOwner ? taskOwner->ObjectId() == id : false;
        if (!same) continue;
        if (m_updating && i < m_dropped.size())
            m_dropped[i] = true;
        else
            m_collisionTasks[i].reset();
    }
    if (!m_updating) std::erase(m_collisionTasks, nullptr);
}

void PtdCollisionController::UpdateController(float) {
    if (m_collisionTasks.empty()) return;
    // Tasks added during the pass are first tested on the next frame;
    // removals asked for during the pass happen after it.
    const std::size_t count = m_collisionTasks.size();
    m_dropped.assign(count, false);
    m_updating = true;
    for (std::size_t i = 0; i < count; ++i) {
        if (m_dropped[i]) continue;
        CollisionTask* task = m_collisionTasks[i].get();
        if (!task->Owner()) {
            m_dropped[i] = true;  // its object is gone
            continue;
        }
        ICollider* hit = task->CheckCollision();
        if (!hit) continue;
        // The task is only flagged here, so it still exists while the hit is reported.
        m_dropped[i] = true;
        if (m_gameController) m_gameController->OnComponentProcessed(this, hit);
    }
    m_updating = false;
    std::size_t w = 0;
    // Closes the gaps and keeps the order: of tasks 0 to 3 with 1 dropped, 2 moves to 1, 3 moves
    // to 2, and the size becomes 3. Entries from count on were added during the pass and have no
    // flag.
    for (std::size_t i = 0; i < m_collisionTasks.size(); ++i) {
        if (i < count && m_dropped[i]) continue;
        if (!m_collisionTasks[i]) continue;
        if (w != i) m_collisionTasks[w] = std::move(m_collisionTasks[i]);
        ++w;
    }
    m_collisionTasks.resize(w);
}

}  // namespace Quorvin::Pretend
