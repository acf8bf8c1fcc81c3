/*
 * Collects the managers once in InitSystem and passes each frame's time on to them.
 */
#include "ads/AdSystem.h"

#include "platform/GameObject.h"

namespace Quorvin::Monetization {

void AdSystem::InitSystem() {
    m_adsManagers.clear();
    for (IAdsManager* m : gameObject()->GetComponentsInChildren<IAdsManager>(true)) m_adsManagers.emplace_back(m);
}

void AdSystem::StartSystem(Core::QuorEngine&) {}

void AdSystem::UpdateSystem(float dt) {
    // A manager destroyed since InitSystem reads as null and is skipped.
    for (const auto& m : m_adsManagers)
        if (IAdsManager* p = m.get()) p->UpdateAdManager(dt);
}

void AdSystem::OnChangeScene(int) {}

}  // namespace Quorvin::Monetization
