/*
 * Each destroyed object goes through two stages, told apart by HasRespawned: one update resets its
 * components, and later updates call Respawn until it reports the end. Respawnables are collected
 * through RetainComponent and stay in the list afterwards.
 */
#include "pretend/mechanics/PtdDestructionController.h"

#include "pretend/objects/IGameController.h"
#include "pretend/objects/PtdObject.h"

namespace Quorvin::Pretend {

void PtdDestructionController::RetainComponent(IComponent* comp) {
    auto* r = dynamic_cast<IRespawnable*>(comp);
    if (!r) return;
    for (const auto& d : m_destroyables)
        if (d.get() == r) return;
    m_destroyables.emplace_back(r);
}

void PtdDestructionController::UpdateController(float dt) {
    for (std::size_t i = 0; i < m_destroyables.size(); ++i) {
        IRespawnable* r = m_destroyables[i].get();
        PtdObject* obj = r ? r->Owner() : nullptr;
        if (!obj || obj->IsInAction() || !obj->IsDestroyed()) continue;
        if (!r->HasRespawned()) {
            r->SetHasRespawned(true);
            // A copy: the list never changes after start, but stay safe if a
            // component's Reinit reaches back into the object.
            const auto comps = obj->ComponentSystem().Components();
            for (const auto& c : comps)
                if (IComponent* comp = c.get()) comp->Reinit();
            continue;
        }
        // True means still growing. At the end both flags are cleared before the report, so a
        // listener sees a living object and a later destruction starts again with Reinit.
        if (r->Respawn(dt)) continue;
        r->SetHasRespawned(false);
        obj->SetIsDestroyed(false);
        if (m_gameController) m_gameController->OnComponentProcessed(this, r);
    }
}

}  // namespace Quorvin::Pretend
