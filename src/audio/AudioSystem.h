// AudioSystem: the engine system that owns the audio managers found on its
// object and below it. It initialises them, updates them every frame, tells
// them of scene changes, and hands them out by type.
#pragma once

#include <vector>

#include "audio/IAudioManager.h"
#include "core/ISystem.h"
#include "platform/Component.h"
#include "platform/Object.h"

namespace Quorvin::Audio {

class AudioSystem : public platform::Component, public Core::ISystem {
    PF_COMPONENT_NOFIELDS(AudioSystem)
public:
    // Gathers every manager on this object and its descendants (inactive
    // ones too), in that order, and initialises each.
    void InitSystem() override;
    void StartSystem(Core::QuorEngine& gameEngine) override;
    void UpdateSystem(float dt) override;
    void OnChangeScene(int index) override;

    // The first manager that is a T, or null.
    template <class T>
    T* GetManager() const {
        for (const auto& m : m_audioManagers)
            if (auto* t = dynamic_cast<T*>(m.get())) return t;
        return nullptr;
    }

    std::vector<platform::Ref<IAudioManager>> m_audioManagers;
};

}  // namespace Quorvin::Audio
