// AdSystem: the engine system that owns the advert managers found on its
// object and below it and updates them every frame. It constructs no
// provider: until some code adds providers to its managers it shows nothing.
#pragma once

#include <vector>

#include "ads/IAdsManager.h"
#include "core/ISystem.h"
#include "platform/Component.h"
#include "platform/Object.h"

namespace Quorvin::Monetization {

class AdSystem : public platform::Component, public Core::ISystem {
    PF_COMPONENT_NOFIELDS(AdSystem)
public:
    // Gathers every manager on this object and its descendants, inactive
    // ones too, in that order.
    void InitSystem() override;
    void StartSystem(Core::QuorEngine& gameEngine) override;
    void UpdateSystem(float dt) override;
    void OnChangeScene(int index) override;

    // The first manager that is a T, or null.
    template <class T>
    T* GetManager() const {
        for (const auto& m : m_adsManagers)
            if (auto* t = dynamic_cast<T*>(m.get())) return t;
        return nullptr;
    }

    std::vector<platform::Ref<IAdsManager>> m_adsManagers;
};

}  // namespace Quorvin::Monetization
