/*
 * A drop puts the object's gravity component on a list, and each update moves the listed ones
 * through two phases: falling until a ground is touched or the canvas is left, then landing until
 * HasGrounded returns true. ShouldFall decides whether a listed component is moved at all, so a
 * settled or grabbed one may stay listed.
 */
#include "pretend/mechanics/PtdGroundController.h"

#include <algorithm>

#include "core/RectTransformExtensions.h"
#include "pretend/mechanics/PtdRects.h"
#include "platform/RectTransform.h"
#include "pretend/objects/IGameController.h"
#include "pretend/objects/PtdObject.h"

namespace Quorvin::Pretend {

namespace RTE = Quorvin::RectTransformExtensions;

void PtdGroundController::RetainComponent(IComponent* comp) {
    if (auto* ground = dynamic_cast<IGroundable*>(comp)) m_groundables.emplace_back(ground);
}

void PtdGroundController::BeginInteraction(PtdObject* obj) {
    if (auto* g = obj ? obj->GetPtdComponent<IGravityable>() : nullptr) g->SetShouldFall(false);
}

void PtdGroundController::ProcessInteraction(PtdObject* obj) {
    auto* g = obj ? obj->GetPtdComponent<IGravityable>() : nullptr;
    if (!g) return;
    g->SetShouldFall(true);
    obj->SetIsInAction(true);
    // A component that settled or was grabbed may still be listed; a second entry would move it
    // twice per frame.
    for (const auto& r : m_gravityables)
        if (r.get() == g) return;
    m_gravityables.emplace_back(g);
}

void PtdGroundController::OnProcessedComponent(IComponent* comp) {
    PtdObject* owner = comp ? comp->Owner() : nullptr;
    auto* g = owner ? owner->GetPtdComponent<IGravityable>() : nullptr;
    if (!g) return;
    g->SetShouldFall(false);
    Remove(g);
}

void PtdGroundController::Remove(IGravityable* g) {
    // Entries are emptied before any erasing, because erasing during a pass would shift the
    // indices UpdateController is using.
    for (auto& r : m_gravityables)
        if (r.get() == g) r = nullptr;
    if (!m_updating) std::erase(m_gravityables, nullptr);
}

bool PtdGroundController::IsBelowCanvas(const IGravityable& g) {
    const platform::RectTransform* rt = g.GroundedArea();
    if (!rt) return false;
    const platform::Rect r = PtdRects::AgainstRoot(rt);
    // Compares the object's upper edge with the lower canvas edge. With a CenterRootPoint y of
    // 300, an object 100 high at y -340 has its top at -290 and is not yet below; at -360 its top
    // is -310 and it is.
    return r.y + r.height / 2 < -RTE::CenterRootPoint(rt).y;
}

void PtdGroundController::UpdateController(float dt) {
    m_updating = true;
    // By index: a report made here may take a component out (marked empty).
    for (std::size_t i = 0; i < m_gravityables.size(); ++i) {
        // The size is read again on every turn, so an object dropped as a result of a report is
        // already moved in this pass.
        IGravityable* g = m_gravityables[i].get();
        if (!g || !g->ShouldFall()) continue;
        if (g->BeganLanded()) {
            if (!g->HasGrounded(dt)) continue;
            g->SetShouldFall(false);
            if (PtdObject* owner = g->Owner()) owner->SetIsInAction(false);
            if (m_controller) m_controller->OnComponentProcessed(this, g);
            continue;
        }
        g->OnFalling(dt);
        bool grounded = false;
        for (const auto& ground : m_groundables)
            if (IGroundable* gr = ground.get(); gr && gr->IsGrounded(*g)) {
                grounded = true;
                break;
            }
        // With no ground below, the fall ends once the object has left the
        // canvas: the landing pushes it back up.
        if (grounded || IsBelowCanvas(*g)) g->SetBeganLanded(true);
    }
    m_updating = false;
    std::erase(m_gravityables, nullptr);
}

}  // namespace Quorvin::Pretend
